#include "report/record_text.h"

#include "case/calculation_run.h"
#include "report/class_choice.h"
#include "report/number_text.h"

#include <cstdio>

namespace gasdisp {

std::string hyphens(int n) {
    return std::string(static_cast<std::size_t>(n), '-');
}

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string framedRecord(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    out += '"';
    out += text;
    out += '"';
    out += kCR;
    return out;
}

std::string dateTimeText(const DateTime& stamp) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", stamp.year, stamp.month,
                  stamp.day, stamp.hour, stamp.minute, stamp.second);
    return buffer;
}

std::string maximaSection(const CaseData& data, const ScreenSnapshot& screens,
                          const MaximaLayout& layout) {
    if (!isDistanceSweep(screens.dispersion)) {
        return {};
    }
    const CalcState& state = data.state;
    const std::string cr(kCR);
    const std::string lead(layout.lead);
    auto S = [](float value) { return signedNumberText(value); };
    std::string out;
    if (classChoice(data.record.STCLASS).kind != ClassKind::All) {
        out += lead + "MAXIMUM GROUND LEVEL CONCENTRATION =  " + S(state.CMAX) + " ppm" + cr;
        out += lead + "THE DISTANCE FROM LEAK SOURCE AT WHICH MAX CONCENTRATION OCCURS IS: " +
               S(state.XMAX) + " M" + cr + cr + cr;
        return out;
    }
    out += hyphens(layout.classesRule) + cr;
    out += "                           MAXIMUM CONCENTRATIONS IN VARIOUS STABILITY CLASSES";
    out += cr + hyphens(layout.classesRule) + cr + cr;
    for (int c = 0; c < kClassCount; ++c) {
        const auto k = static_cast<std::size_t>(c);
        out += lead + "IN CLASS '" + kClassLetters[k] +
               "' STABILITY, THE MAXIMUM CONCENTRATION WHICH OCCURS AT A DISTANCE OF " +
               S(state.XMAXCLASS[k]) + " METERS IS= " + S(state.CMAXCLASS[k]) + " ppm" + cr;
    }
    out += cr + cr + cr;
    out += hyphens(layout.overallRule) + cr;
    out += "                             MAXIMUM CONCENTRATION AMONG ALL STABILITY CLASSES       "
           "                 ";
    out += cr + hyphens(layout.overallRule) + cr + cr;
    out +=
        lead + "THE STABILITY CLASS IN WHICH MAXIMUM CONCENTRATION OCCURS IS: " + state.STBMAX + cr;
    out += lead + "MAXIMUM GROUND LEVEL CONCENTRATION = " + S(state.CMAX) + " ppm" + cr;
    out += lead +
           "THE DISTANCE FROM LEAK SOURCE AT WHICH MAX CONCENTRATION OCCURS IS= " + S(state.XMAX) +
           " M" + cr + cr + cr;
    return out;
}

} // namespace gasdisp
