#pragma once
// The class the user typed or picked in the input screen's stability drop-down.
// Only the first four characters count, so a list entry and a typed code read alike.

#include <string>
#include <string_view>

namespace gasdisp {

enum class ClassEntry {
    Class, // one of the codes the calculation knows
    Want,  // the entry that asks for the stability screen
    Wrong, // anything else
};

struct NormalisedClass {
    ClassEntry entry = ClassEntry::Wrong;
    std::string STCLASS; // the bare code for a class, else the upper-cased first four characters
};

// The first four characters of the text, upper-cased, blanks kept ("A   " for the first
// list entry, "WANT" for the last).
std::string firstFourUpper(std::string_view dropDownText);

// The class code a calculation stores: the first four characters, upper-cased, with
// leading and trailing blanks removed ("A", "C-D", "WANT", or whatever was typed).
std::string stabilityCode(std::string_view dropDownText);

// What leaving the drop-down makes of its text: a known code with its blanks dropped,
// "WANT" exactly, or a wrong entry.
NormalisedClass normaliseStabilityText(std::string_view dropDownText);

} // namespace gasdisp
