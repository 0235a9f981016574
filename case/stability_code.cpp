#include "case/stability_code.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gasdisp {

std::string firstFourUpper(std::string_view dropDownText) {
    std::string code(dropDownText.substr(0, 4));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

std::string stabilityCode(std::string_view dropDownText) {
    const std::string four = firstFourUpper(dropDownText);
    const auto first = four.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return four.substr(first, four.find_last_not_of(' ') - first + 1);
}

NormalisedClass normaliseStabilityText(std::string_view dropDownText) {
    static const std::array<std::string_view, 10> codes{"A", "B",   "C",   "D",   "E",
                                                        "F", "ALL", "A-B", "B-C", "C-D"};
    const std::string four = firstFourUpper(dropDownText);
    const std::string trimmed = stabilityCode(dropDownText);
    if (std::find(codes.begin(), codes.end(), trimmed) != codes.end()) {
        return {ClassEntry::Class, trimmed};
    }
    return {four == "WANT" ? ClassEntry::Want : ClassEntry::Wrong, four};
}

} // namespace gasdisp
