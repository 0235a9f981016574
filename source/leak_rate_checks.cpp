#include "source/leak_rate_checks.h"

#include "case/text_value.h"

#include <cmath>

namespace gasdisp {
namespace {

const FieldRef kLeakRateField{Screen::LeakRate, "TXTLEAKRATE"};
const FieldRef kMolecularWeightField{Screen::LeakRate, "TXTMOLWT"};

void inform(UserPort& port, const std::string& text) {
    port.showMessage(text, kLeakRateScreenTitle, Icon::Information);
}

// kg/h to mg/s for a continuous release, kg to mg for an instantaneous one.
float leakInMilligrams(const LeakRateScreen& screen) {
    const double value = textValue(screen.TXTLEAKRATE);
    if (screen.OPTCONTINUOUS) {
        return static_cast<float>(value * 1000.0 * 1000.0 / 3600.0);
    }
    return static_cast<float>(value * 1000.0 * 1000.0);
}

// Above 0, and small enough that the record can hold it: a rate that overflows single
// precision would reach the dispersion calculation as infinity.
bool usableLeakRate(const LeakRateScreen& screen) {
    return textValue(screen.TXTLEAKRATE) > 0.0 && std::isfinite(leakInMilligrams(screen));
}

} // namespace

bool leakRateEntered(const LeakRateScreen& screen, UserPort& port) {
    if (usableLeakRate(screen)) {
        return true;
    }
    port.emptyField(kLeakRateField);
    port.focusField(kLeakRateField);
    inform(port, "ENTER CORRECT VALUE FOR LEAK RATE IN Kg/Hr.");
    return false;
}

bool proceedToDispersionModel(const LeakRateScreen& screen, CaseRecord& record, UserPort& port) {
    if (!screen.OPTCONTINUOUS && !screen.OPTINSTANTANEOUS) {
        inform(port, "PLEASE INDICATE WHETHER LEAK IS CONTINUOUS OR INSTANTANEOUS");
        return false;
    }
    if (!usableLeakRate(screen)) {
        inform(port, screen.OPTCONTINUOUS ? "PLEASE ENTER CORRECT VALUE FOR LEAK RATE IN Kg/Hr."
                                          : "PLEASE ENTER CORRECT VALUE FOR LEAK RATE IN Kg.");
        port.focusField(kLeakRateField);
        return false;
    }
    if (!(textValue(screen.TXTMOLWT) > 0.0)) {
        inform(port, "PLEASE ENTER CORRECT VALUE FOR MOLECULAR WEIGHT OF GAS LEAKING");
        port.focusField(kMolecularWeightField);
        return false;
    }
    record.LEAKRATE = leakInMilligrams(screen);
    return true;
}

} // namespace gasdisp
