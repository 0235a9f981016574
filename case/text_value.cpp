#include "case/text_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace gasdisp {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

double textValue(std::string_view text) {
    // Gather the leading number without its blanks, then convert it with a
    // conversion that ignores the locale (the decimal point is always ".").
    std::string number;
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && isBlank(text[pos])) {
            ++pos;
        }
    };
    skipBlanks();
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    bool digits = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isBlank(c)) {
            continue;
        }
        if (isDigit(c)) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) {
        return 0.0;
    }
    // Exponent: only taken when at least one digit follows the letter and its sign.
    long exponent = 0;
    bool exponentNegative = false;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        std::size_t p = pos + 1;
        while (p < text.size() && isBlank(text[p])) {
            ++p;
        }
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            exponentNegative = text[p] == '-';
            ++p;
        }
        std::string expDigits;
        for (; p < text.size(); ++p) {
            if (isBlank(text[p])) {
                continue;
            }
            if (!isDigit(text[p])) {
                break;
            }
            if (expDigits.size() < 9) { // beyond this the value is 0 or infinite anyway
                expDigits += text[p];
            }
        }
        if (!expDigits.empty()) {
            exponent = std::stol(expDigits);
            number += (exponentNegative ? "e-" : "e") + expDigits;
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: decide which from the decimal magnitude.
        const std::string mantissa = number.substr(0, number.find('e'));
        const std::size_t pointAt = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t firstNonzero = mantissa.find_first_of("123456789");
        const long magnitude = (exponentNegative ? -exponent : exponent) +
                               (firstNonzero < pointAt ? long(pointAt - firstNonzero) - 1
                                                       : -long(firstNonzero - pointAt));
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

bool readsAll(std::string_view text) {
    return text.size() == 3 && std::toupper(static_cast<unsigned char>(text[0])) == 'A' &&
           std::toupper(static_cast<unsigned char>(text[1])) == 'L' &&
           std::toupper(static_cast<unsigned char>(text[2])) == 'L';
}

double roundHalfEven(double v) {
    return std::nearbyint(v);
}

bool toInt16(double v, int16_t& out) {
    if (!std::isfinite(v)) {
        return false;
    }
    const double r = roundHalfEven(v);
    if (r < -32768.0 || r > 32767.0) {
        return false;
    }
    out = static_cast<int16_t>(r);
    return true;
}

} // namespace gasdisp
