#include "report/class_choice.h"

#include <stdexcept>

namespace gasdisp {

std::string upperCased(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

ClassChoice classChoice(std::string_view STCLASS) {
    const std::string upper = upperCased(STCLASS);
    if (upper == "ALL") {
        return {ClassKind::All, A};
    }
    for (int c = 0; c < kClassCount; ++c) {
        if (upper == kClassLetters[static_cast<std::size_t>(c)]) {
            return {ClassKind::Single, static_cast<StabilityClass>(c)};
        }
    }
    if (upper == "A-B") {
        return {ClassKind::Intermediate, A};
    }
    if (upper == "B-C") {
        return {ClassKind::Intermediate, B};
    }
    if (upper == "C-D") {
        return {ClassKind::Intermediate, C};
    }
    return {ClassKind::None, A};
}

const Table& concentrationTable(const CaseRecord& record, ClassChoice choice) {
    if (choice.kind == ClassKind::Intermediate) {
        switch (choice.first) {
        case A:
            return record.CONCAB;
        case B:
            return record.CONCBC;
        default:
            return record.CONCCD;
        }
    }
    return record.CONC[static_cast<std::size_t>(choice.first)];
}

float tableAt(const Table& table, int i) {
    if (i < 0 || i >= kTableSize) {
        throw std::out_of_range("distance step " + std::to_string(i) + " outside the tables");
    }
    return table[static_cast<std::size_t>(i)];
}

} // namespace gasdisp
