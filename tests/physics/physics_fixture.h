#pragma once
// A case record with screens set up as a user would leave them, for the physics tests.

#include "case/case_record.h"
#include "case/screen_snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace gasdisp::testing {

// A value quoted to `digits` significant digits: the actual value rounds to it.
inline ::testing::AssertionResult quotedAs(double actual, double quoted, int digits = 3) {
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(quoted))) - (digits - 1));
    if (std::fabs(actual - quoted) <= 0.5 * unit * (1.0 + 1e-9)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actual << " is not " << quoted << " to " << digits << " significant digits";
}

struct PhysicsCase {
    CaseData data;
    ScreenSnapshot screens;

    PhysicsCase& continuous(float kgPerHour, int16_t molwt, float minutes = 10.0f) {
        screens.leak.OPTYES = true;
        screens.leak.OPTCONTINUOUS = true;
        data.record.LEAKRATE = kgPerHour * 1000.0f * 1000.0f / 3600.0f;
        data.record.MOLWT = molwt;
        data.record.TIMEC = minutes * 60.0f;
        return *this;
    }
    PhysicsCase& instantaneous(float kg, int16_t molwt) {
        screens.leak.OPTYES = true;
        screens.leak.OPTINSTANTANEOUS = true;
        data.record.LEAKRATE = kg * 1000.0f * 1000.0f;
        data.record.MOLWT = molwt;
        return *this;
    }
    PhysicsCase& ground() {
        screens.dispersion.OPTGROUND = true;
        return *this;
    }
    PhysicsCase& height(const std::string& metres, bool rural) {
        screens.dispersion.OPTHEIGHT = true;
        screens.dispersion.TXTHEIGHT = metres;
        screens.dispersion.OPTRURALTERRAIN = rural;
        screens.dispersion.OPTURBANTERRAIN = !rural;
        screens.dispersion.OPTNO = true;
        data.record.H = std::stof(metres);
        return *this;
    }
    PhysicsCase& stack(float velocity, float diameter, float gasTemp, float ambientTemp) {
        screens.dispersion.OPTNO = false;
        screens.dispersion.OPTYES = true;
        data.record.STKGASVEL = velocity;
        data.record.STKDIA = diameter;
        data.record.STKGASTEMP = gasTemp;
        data.record.AMBTEMP = ambientTemp;
        return *this;
    }
    PhysicsCase& wind(const std::string& metresPerSecond) {
        screens.dispersion.TXTWIND = metresPerSecond;
        data.record.WINDSPEED = std::stof(metresPerSecond);
        return *this;
    }
    PhysicsCase& stability(const std::string& code) {
        data.record.STCLASS = code;
        return *this;
    }
};

} // namespace gasdisp::testing
