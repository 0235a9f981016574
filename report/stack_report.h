#pragma once
// The texts of the stack-release report "RESULTS.TXT": header, one row per class and
// step, notes. Each function returns a record text (without the quotes around it).

#include "case/case_record.h"
#include "case/run_listener.h"
#include "case/screen_snapshot.h"

#include <cstdint>
#include <string>

namespace gasdisp {

std::string stackReportHeader(const CaseData& data, const DateTime& stamp);

// The row of step i for the class STCLASS, or for the class XP when all classes are
// shown; empty when STCLASS is none of the class texts.
std::string WRITERESULTS(const CaseData& data, int16_t i);

// The record that ends every step of a sweep with all classes.
std::string stackSweepSeparator();

std::string WRITENOTES(const CaseData& data, const ScreenSnapshot& screens);

} // namespace gasdisp
