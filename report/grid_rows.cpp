#include "report/grid_rows.h"

#include "report/class_choice.h"
#include "report/number_text.h"
#include "report/release_report.h"
#include "report/stack_report.h"

#include <cstddef>

namespace gasdisp {
namespace {

constexpr int kAllColumns = 1 + kClassCount;
constexpr std::string_view kDistanceHeader = "DISTANCE(in M)/ST.CLASS -->";

void headAllClasses(ResultGrid& grid) {
    grid.setText(0, 0, std::string(kDistanceHeader));
    for (int c = 0; c < kClassCount; ++c) {
        grid.setText(0, c + 1, std::string(kClassLetters[static_cast<std::size_t>(c)]) + "(ppm)");
    }
}

void headOneClass(ResultGrid& grid, const CaseRecord& record) {
    grid.setText(0, 0, std::string(kDistanceHeader));
    grid.setText(0, 1, record.STCLASS + "(ppm)");
}

std::string reportRow(const CaseData& data, const ScreenSnapshot& screens, int16_t i) {
    return screens.stackRelease() ? WRITERESULTS(data, i) : WRITERESULTS1(data, screens, i);
}

// Columns 1 to 6 of `row` from table index i, with one report record per class.
void fillAllClasses(ResultGrid& grid, int row, CaseData& data, const ScreenSnapshot& screens,
                    int16_t i, char separator, std::vector<std::string>& records) {
    for (int c = 1; c <= kClassCount; ++c) {
        const Table& conc = data.record.CONC[static_cast<std::size_t>(c - 1)];
        grid.setText(row, c, plainNumberText(tableAt(conc, i), separator));
        data.state.XP = static_cast<int16_t>(c);
        records.push_back(reportRow(data, screens, i));
    }
}

} // namespace

// A new layout starts from empty cells: a cell this run does not fill (a class text that
// computes nothing) must not go on showing a number of an earlier run as if it were new.
void GRIDHEADSWEEP(ResultGrid& grid, const CaseRecord& record) {
    grid.clearTexts();
    grid.setRows(kTableSize);
    if (classChoice(record.STCLASS).kind == ClassKind::All) {
        grid.setCols(kAllColumns);
        for (int c = 0; c < kAllColumns; ++c) {
            grid.setColumnAlignment(c, kAlignCenterBottom);
        }
        headAllClasses(grid);
        return;
    }
    grid.setCols(2);
    grid.setColumnAlignment(1, kAlignCenterBottom);
    headOneClass(grid, record);
}

void GRIDHEADPOINT(ResultGrid& grid, const CaseRecord& record) {
    grid.clearTexts();
    grid.setRows(2);
    if (classChoice(record.STCLASS).kind == ClassKind::All) {
        grid.setCols(kAllColumns);
        for (int c = 1; c < kAllColumns; ++c) {
            grid.setColumnWidth(c, kClassColumnWidth);
            grid.setColumnAlignment(c, kAlignCenterBottom);
        }
        grid.setColumnWidth(0, kDistanceColumnWidth);
        grid.setRowHeight(0, kResultRowHeight);
        grid.setRowHeight(1, kResultRowHeight);
        headAllClasses(grid);
        return;
    }
    grid.setCols(2);
    grid.setColumnWidth(0, kDistanceColumnWidth);
    grid.setColumnWidth(1, kClassColumnWidth);
    grid.setRowHeight(0, kResultRowHeight);
    grid.setRowHeight(1, kResultRowHeight);
    grid.setColumnAlignment(0, kAlignCenterBottom);
    grid.setColumnAlignment(1, kAlignCenterBottom);
    headOneClass(grid, record);
}

std::vector<std::string> GRIDROWSWEEP(ResultGrid& grid, CaseData& data,
                                      const ScreenSnapshot& screens, int16_t i,
                                      char decimalSeparator) {
    std::vector<std::string> records;
    const ClassChoice choice = classChoice(data.record.STCLASS);
    if (choice.kind == ClassKind::All) {
        // The class columns get their width one step at a time.
        if (i <= 7) {
            grid.setColumnWidth(i - 1, kClassColumnWidth);
        }
        grid.setColumnWidth(0, kDistanceColumnWidth);
        grid.setRowHeight(i, kResultRowHeight);
        grid.setText(i, 0, plainNumberText(100 * i, decimalSeparator));
        fillAllClasses(grid, i, data, screens, i, decimalSeparator, records);
        records.push_back(screens.stackRelease() ? stackSweepSeparator() : releaseSweepSeparator());
    } else if (choice.kind != ClassKind::None) {
        grid.setColumnWidth(0, kDistanceColumnWidth);
        grid.setColumnWidth(1, kClassColumnWidth);
        grid.setRowHeight(i, kResultRowHeight);
        grid.setText(i, 0, plainNumberText(100 * i, decimalSeparator));
        grid.setText(
            i, 1,
            plainNumberText(tableAt(concentrationTable(data.record, choice), i), decimalSeparator));
        records.push_back(reportRow(data, screens, i));
    }
    return records;
}

std::vector<std::string> GRIDROWPOINT(ResultGrid& grid, CaseData& data,
                                      const ScreenSnapshot& screens, int16_t i,
                                      char decimalSeparator) {
    std::vector<std::string> records;
    const ClassChoice choice = classChoice(data.record.STCLASS);
    if (choice.kind == ClassKind::None) {
        return records;
    }
    // The distance as entered (250), while the values come from the nearest step (2).
    grid.setText(1, 0, plainNumberText(data.record.DISTANCE, decimalSeparator));
    if (choice.kind == ClassKind::All) {
        fillAllClasses(grid, 1, data, screens, i, decimalSeparator, records);
    } else {
        grid.setText(
            1, 1,
            plainNumberText(tableAt(concentrationTable(data.record, choice), i), decimalSeparator));
        records.push_back(reportRow(data, screens, i));
    }
    return records;
}

} // namespace gasdisp
