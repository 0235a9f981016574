#pragma once
// What the desktop program must never show or hold, whatever the user did: checked by the
// monkey after every action.

#include <QStringList>

namespace gasdisp {
class GasDispApp;
}

namespace gasdisp::monkey {

// The breaches found now, one line each; empty when all is well:
// - a number in the case record (concentrations, doses, spreads, maxima, the run's inputs)
//   that is not finite or, where it cannot be, negative;
// - a grid cell, a read-only field or a label of a visible window that shows a number
//   that is not finite ("nan", "inf");
// - a graph whose concentrations are not finite.
QStringList checkProgramState(GasDispApp& app);

// True when the text holds "nan", "inf" or "infinity" as a word of its own, in any case.
bool showsNonFiniteNumber(const QString& text);

} // namespace gasdisp::monkey
