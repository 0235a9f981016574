#pragma once
// The checks of the leak-rate screen before it hands over to the dispersion input screen.

#include "case/case_record.h"
#include "case/screen_snapshot.h"
#include "case/user_port.h"

#include <string>

namespace gasdisp {

inline const std::string kLeakRateScreenTitle = "GAS DISPERSION - GAS SOURCE MODELS";

// Enter or Tab typed in TXTLEAKRATE. True when the value is a usable leak rate: the screen
// then shows question 2, makes its panel tall and moves the focus to TXTMOLWT. Otherwise
// the field has been emptied and focused and the user told so, and the result is false.
bool leakRateEntered(const LeakRateScreen& screen, UserPort& port);

// CMDPROCEED. Checks the answers in order, reporting only the first fault; when all pass,
// stores LEAKRATE (mg/s for a continuous release, mg for an instantaneous one) and returns
// true: the screen then opens the dispersion input screen and hides itself.
bool proceedToDispersionModel(const LeakRateScreen& screen, CaseRecord& record, UserPort& port);

} // namespace gasdisp
