#include "report/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gasdisp {
namespace {

enum class Form { Signed, Plain };

// The magnitude of a finite value, rounded to `digits` significant digits.
std::string magnitudeText(double magnitude, int digits, Form form, char separator) {
    if (magnitude == 0.0) {
        return "0";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
    // buffer: d.ddddddde+XX
    const std::string text(buffer);
    const std::size_t ePos = text.find('e');
    std::string mantissa;
    for (std::size_t k = 0; k < ePos; ++k) {
        if (text[k] != '.') {
            mantissa += text[k];
        }
    }
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }

    if (exponent >= digits || exponent < -4) {
        std::string out(1, mantissa[0]);
        if (mantissa.size() > 1) {
            out += separator;
            out += mantissa.substr(1);
        }
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        return out + exponentText;
    }
    if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= integerDigits) {
            return mantissa + std::string(integerDigits - mantissa.size(), '0');
        }
        return mantissa.substr(0, integerDigits) + separator + mantissa.substr(integerDigits);
    }
    const std::string lead = form == Form::Plain ? "0" : "";
    return lead + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
}

std::string numberText(double value, int digits, Form form, char separator) {
    if (std::isnan(value)) {
        return form == Form::Signed ? " NaN" : "NaN";
    }
    const bool negative = std::signbit(value) && value != 0.0;
    std::string magnitude = std::isinf(value)
                                ? std::string("Inf")
                                : magnitudeText(std::fabs(value), digits, form, separator);
    if (negative) {
        return "-" + magnitude;
    }
    return form == Form::Signed ? " " + magnitude : magnitude;
}

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

} // namespace

std::string signedNumberText(float value) {
    return numberText(value, kSingleDigits, Form::Signed, '.');
}
std::string signedNumberText(double value) {
    return numberText(value, kDoubleDigits, Form::Signed, '.');
}
std::string signedNumberText(int value) {
    return numberText(value, kDoubleDigits, Form::Signed, '.');
}
std::string signedNumberText(long long value) {
    return numberText(static_cast<double>(value), kDoubleDigits, Form::Signed, '.');
}

std::string plainNumberText(float value, char decimalSeparator) {
    return numberText(value, kSingleDigits, Form::Plain, decimalSeparator);
}
std::string plainNumberText(double value, char decimalSeparator) {
    return numberText(value, kDoubleDigits, Form::Plain, decimalSeparator);
}
std::string plainNumberText(int value, char decimalSeparator) {
    return numberText(value, kDoubleDigits, Form::Plain, decimalSeparator);
}

} // namespace gasdisp
