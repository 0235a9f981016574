#pragma once
// Which classes a run shows, read from STCLASS. The grid and both reports pick their
// tables and layouts by this; a text that is none of the nine class texts (for
// example "WANT") shows nothing.

#include "case/case_record.h"

#include <string>
#include <string_view>

namespace gasdisp {

enum class ClassKind { All, Single, Intermediate, None };

struct ClassChoice {
    ClassKind kind = ClassKind::None;
    // The class of a single-class run, or the first neighbour of an intermediate
    // class ("A" for "A-B"); the second neighbour is the next class.
    StabilityClass first = A;

    StabilityClass second() const { return static_cast<StabilityClass>(first + 1); }
};

std::string upperCased(std::string_view text);

// The class texts are compared upper-cased and exactly: " D" or "D " is none of them.
ClassChoice classChoice(std::string_view STCLASS);

// The concentration table of a single or intermediate class (CONCD, CONCAB...).
const Table& concentrationTable(const CaseRecord& record, ClassChoice choice);

// A table entry; a step outside the tables is a fault of the caller.
float tableAt(const Table& table, int i);

// Single-precision mean of two neighbours' values.
// The single-precision mean, formed through a double so that two values near the top of
// the float range do not overflow to infinity on their way to a finite mean.
inline float meanOf(float a, float b) {
    return static_cast<float>((double(a) + double(b)) / 2.0);
}

} // namespace gasdisp
