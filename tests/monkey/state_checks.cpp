#include "state_checks.h"

#include "case/case_record.h"
#include "ui/results/results_window.h"
#include "ui/shell/gasdisp_app.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>

#include <cmath>

namespace gasdisp::monkey {
namespace {

void checkTable(const Table& table, const char* name, bool mayBeNegative, QStringList& found) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const float v = table[i];
        if (!std::isfinite(v) || (!mayBeNegative && v < 0.0f)) {
            found << QStringLiteral("the case record's %1[%2] holds %3")
                         .arg(QLatin1String(name))
                         .arg(i)
                         .arg(double(v));
            return;
        }
    }
}

void checkRecord(const CaseData& data, QStringList& found) {
    const CaseRecord& r = data.record;
    for (int c = 0; c < kClassCount; ++c) {
        checkTable(r.CONC[c], "CONC", false, found);
        checkTable(r.DITD[c], "DITD", false, found);
        checkTable(r.SIGMAY[c], "SIGMAY", false, found);
        checkTable(r.SIGMAZ[c], "SIGMAZ", false, found);
        checkTable(r.PSIGMAY[c], "PSIGMAY", false, found);
        checkTable(r.PSIGMAZ[c], "PSIGMAZ", false, found);
        if (!std::isfinite(data.state.CMAXCLASS[c]) || data.state.CMAXCLASS[c] < 0.0f) {
            found << QStringLiteral("the maximum of class %1 is %2")
                         .arg(c)
                         .arg(double(data.state.CMAXCLASS[c]));
        }
    }
    checkTable(r.CONCAB, "CONCAB", false, found);
    checkTable(r.CONCBC, "CONCBC", false, found);
    checkTable(r.CONCCD, "CONCCD", false, found);
    if (!std::isfinite(data.state.CMAX) || data.state.CMAX < 0.0f) {
        found << QStringLiteral("the maximum concentration is %1").arg(double(data.state.CMAX));
    }
}

void checkText(const QString& where, const QString& text, QStringList& found) {
    if (showsNonFiniteNumber(text)) {
        found << QStringLiteral("%1 shows \"%2\"").arg(where, text.left(200));
    }
}

QString nameOf(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

void checkWindow(const QWidget& window, QStringList& found) {
    const QString windowName = nameOf(window);
    for (const QTableWidget* grid : window.findChildren<QTableWidget*>()) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (const QTableWidgetItem* item = grid->item(row, column)) {
                    checkText(QStringLiteral("%1 grid cell (%2, %3)")
                                  .arg(windowName)
                                  .arg(row)
                                  .arg(column),
                              item->text(), found);
                }
            }
        }
    }
    // What the program writes (results, messages): typed fields may hold any letters.
    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->isReadOnly() || !field->isEnabled()) {
            checkText(windowName + QLatin1Char('/') + nameOf(*field), field->text(), found);
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        checkText(windowName + QLatin1Char('/') + nameOf(*label), label->text(), found);
    }
    checkText(windowName + QStringLiteral(" title"), window.windowTitle(), found);
}

} // namespace

bool showsNonFiniteNumber(const QString& text) {
    static const QRegularExpression word(
        QStringLiteral("(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])"),
        QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

QStringList checkProgramState(GasDispApp& app) {
    QStringList found;
    checkRecord(app.data(), found);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            checkWindow(*window, found);
        }
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const auto* results = qobject_cast<const FRMRESULTS*>(window);
        if (results == nullptr) {
            continue;
        }
        if (const std::optional<GraphInput>& graph = results->graph()) {
            for (const Table& table : graph->CONC) {
                for (float v : table) {
                    if (!std::isfinite(v)) {
                        found << QStringLiteral("the graph holds a concentration of %1")
                                     .arg(double(v));
                        return found;
                    }
                }
            }
        }
    }
    return found;
}

} // namespace gasdisp::monkey
