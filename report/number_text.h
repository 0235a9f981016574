#pragma once
// The two ways gasdisp turns numbers into text.
//
// Signed number text (captions, reports, source-model fields): a blank or a minus
// sign, then the magnitude to 7 significant digits for a float and 15 for a double
// or a whole number, trailing zeros and a trailing point removed, "." as the point
// and no zero before it (" .5"). Magnitudes below 1E-04 and from 1E+07 (float) or
// 1E+15 (double) up are written as d.dddE+XX (" 1E-05", " 1.234568E+07").
//
// Plain number text (grid cells): the same digits, no blank before a positive
// number, a zero before the point of a magnitude below 1 ("0.5"), and the given
// decimal separator.

#include <string>

namespace gasdisp {

std::string signedNumberText(float value);
std::string signedNumberText(double value);
std::string signedNumberText(int value);
std::string signedNumberText(long long value);

std::string plainNumberText(float value, char decimalSeparator = '.');
std::string plainNumberText(double value, char decimalSeparator = '.');
std::string plainNumberText(int value, char decimalSeparator = '.');

} // namespace gasdisp
