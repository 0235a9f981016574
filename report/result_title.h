#pragma once
// The caption of the results window: one sentence that sums up the case.

#include "case/case_record.h"
#include "case/screen_snapshot.h"

#include <string>

namespace gasdisp {

std::string RESULTTITLE(const CaseRecord& record, const ScreenSnapshot& screens);

} // namespace gasdisp
