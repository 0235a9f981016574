// The two number forms of any float or double: well formed, and read back they give the
// value to the digits written.
#include "case/text_value.h"
#include "fuzz_checks.h"
#include "report/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using gasdisp::fuzz::require;

void checkForm(const std::string& text, bool isSigned, double value) {
    require(!text.empty(), "empty number text");
    if (isSigned) {
        require(text[0] == (std::signbit(value) && value != 0.0 ? '-' : ' '),
                "sign position: " + text);
        require(text.size() < 2 || text[1] != '0' || text == " 0" || text == "-0",
                "no zero before the point: " + text);
    }
    for (char c : text) {
        require(std::strchr(" -+.0123456789E", c) != nullptr, "character in number text: " + text);
    }
}

template <typename T> void roundTrip(T value, int digits) {
    const std::string s = gasdisp::signedNumberText(value);
    const std::string p = gasdisp::plainNumberText(value);
    checkForm(s, true, value);
    checkForm(p, false, value);
    const double back = gasdisp::textValue(s);
    require(back == gasdisp::textValue(p), "both forms give the same value: " + s + " / " + p);
    if (!std::isfinite(back)) {
        // Only the largest doubles round up past the double range when cut to 15 digits.
        require(std::fabs(double(value)) > 1.79e308, "read back as infinite: " + s);
        return;
    }
    // Half a unit of the last digit written, plus the rounding of reading the decimal back.
    const double magnitude = std::fabs(double(value));
    const double tolerance = 0.5 * std::pow(10.0, 1 - digits) * magnitude * (1 + 1e-9) +
                             4 * std::numeric_limits<double>::epsilon() * magnitude;
    require(std::fabs(back - double(value)) <= tolerance + 1e-300,
            "read back to the digits written: " + s);
    require(gasdisp::signedNumberText(static_cast<T>(back)) == s,
            "writing the value read back gives the same text: " + s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        if (std::isfinite(d)) {
            roundTrip(d, 15);
        }
    }
    if (size >= sizeof(float)) {
        float f;
        std::memcpy(&f, data, sizeof f);
        if (std::isfinite(f)) {
            roundTrip(f, 7);
        }
    }
    if (size >= sizeof(int16_t)) {
        int16_t w;
        std::memcpy(&w, data, sizeof w);
        require(gasdisp::textValue(gasdisp::signedNumberText(int(w))) == w,
                "whole number round trip");
    }
    return 0;
}
