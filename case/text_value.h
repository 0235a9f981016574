#pragma once
// Numbers typed into fields: the value of a text is its leading number.

#include <cstdint>
#include <string_view>

namespace gasdisp {

// The number at the start of the text: blanks (spaces and tabs) anywhere before and
// inside it are skipped, "." is the decimal point, an optional sign and an exponent
// ("E", optionally signed) are taken; the first other character ends it.
// 0 when the text does not start with a number ("ALL", "", "-"). "25M" gives 25.
// A number too large for a double gives +-infinity, so callers can refuse it.
double textValue(std::string_view text);

// True when the text reads "ALL" in any case, blanks not removed: the distance of a sweep.
bool readsAll(std::string_view text);

// Whole numbers go to the nearest, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double v);

// A real rounded half to even into 16 bits; false when it does not fit (or is not finite).
bool toInt16(double v, int16_t& out);

} // namespace gasdisp
