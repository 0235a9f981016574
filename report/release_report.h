#pragma once
// The texts of "RESULTS1.txt", the report of every release that is not a stack:
// continuous or instantaneous, at ground level or at a height. Each function returns
// a record text (without the quotes around it).

#include "case/case_record.h"
#include "case/run_listener.h"
#include "case/screen_snapshot.h"

#include <cstdint>
#include <string>

namespace gasdisp {

std::string releaseReportHeader(const CaseData& data, const ScreenSnapshot& screens,
                                const DateTime& stamp);

// The row of step i for the class STCLASS, or for the class XP when all classes are
// shown; empty when STCLASS is none of the class texts.
std::string WRITERESULTS1(const CaseData& data, const ScreenSnapshot& screens, int16_t i);

// The record that ends every step of a sweep with all classes.
std::string releaseSweepSeparator();

std::string WRITENOTES1(const CaseData& data, const ScreenSnapshot& screens);

// Minutes after the release at which the puff centre passes step i (single precision).
float puffArrivalMinutes(const CaseRecord& record, int16_t i);

} // namespace gasdisp
