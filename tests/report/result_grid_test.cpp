#include "case/case_record.h"
#include "case/screen_snapshot.h"
#include "report/grid_rows.h"
#include "report/result_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gasdisp {
namespace {

TEST(ResultGrid, ChangingTheCountsKeepsTheCellsThatStillExist) {
    ResultGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    grid.setText(1, 1, "kept");
    grid.setText(2, 2, "cut off");
    grid.setColumnWidth(1, 1500);
    grid.setRowHeight(1, 700);

    grid.setRows(2);
    grid.setCols(2);
    EXPECT_EQ(grid.text(1, 1), "kept");
    EXPECT_EQ(grid.columnWidth(1), 1500);
    EXPECT_EQ(grid.rowHeight(1), 700);

    grid.setRows(3);
    grid.setCols(3);
    EXPECT_EQ(grid.text(1, 1), "kept");
    EXPECT_EQ(grid.text(2, 2), "");
    EXPECT_EQ(grid.columnWidth(2), kDefaultColumnWidth);
    EXPECT_EQ(grid.columnAlignment(2), kAlignGeneral);
    EXPECT_EQ(grid.rowHeight(2), kDefaultRowHeight);
}

TEST(ResultGrid, CellsOutsideTheGridAreRefused) {
    ResultGrid grid;
    grid.setRows(2);
    grid.setCols(2);
    EXPECT_THROW(grid.setText(2, 0, "x"), std::out_of_range);
    EXPECT_THROW(grid.setColumnWidth(-1, 10), std::out_of_range);
    EXPECT_THROW((void)grid.text(0, 2), std::out_of_range);
    EXPECT_THROW(grid.setRows(-1), std::invalid_argument);
}

// A record with a recognisable value in every table: class c at index i holds
// (c + 1) * 1000 + i, so a cell shows which class and step it came from.
CaseData numberedTables(const char* stclass) {
    CaseData data;
    data.record.STCLASS = stclass;
    for (int i = 0; i < kTableSize; ++i) {
        for (int c = 0; c < kClassCount; ++c) {
            data.record.CONC[c][i] = static_cast<float>((c + 1) * 1000 + i);
        }
        data.record.CONCAB[i] = 100000.0f + static_cast<float>(i);
        data.record.CONCBC[i] = 200000.0f + static_cast<float>(i);
        data.record.CONCCD[i] = 300000.0f + static_cast<float>(i);
    }
    return data;
}

ScreenSnapshot groundRelease() {
    ScreenSnapshot screens;
    screens.leak.OPTCONTINUOUS = true;
    screens.dispersion.OPTGROUND = true;
    return screens;
}

TEST(GridRows, SweepOfOneClassShowsEveryDistance) {
    CaseData data = numberedTables("B");
    const ScreenSnapshot screens = groundRelease();
    ResultGrid grid;
    GRIDHEADSWEEP(grid, data.record);
    ASSERT_EQ(grid.rows(), 51);
    ASSERT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.text(0, 0), "DISTANCE(in M)/ST.CLASS -->");
    EXPECT_EQ(grid.text(0, 1), "B(ppm)");
    EXPECT_EQ(grid.columnAlignment(1), kAlignCenterBottom);

    for (int16_t i = 1; i <= 50; ++i) {
        const auto records = GRIDROWSWEEP(grid, data, screens, i, '.');
        EXPECT_EQ(records.size(), 1u) << "one record per step, no separator";
    }
    EXPECT_EQ(grid.text(1, 0), "100");
    EXPECT_EQ(grid.text(50, 0), "5000");
    EXPECT_EQ(grid.text(17, 1), "2017");
    EXPECT_EQ(grid.columnWidth(0), 2700);
    EXPECT_EQ(grid.columnWidth(1), 1500);
    EXPECT_EQ(grid.rowHeight(50), 700);
}

TEST(GridRows, IntermediateClassUsesItsOwnTable) {
    CaseData data = numberedTables("C-D");
    ResultGrid grid;
    GRIDHEADSWEEP(grid, data.record);
    EXPECT_EQ(grid.text(0, 1), "C-D(ppm)");
    GRIDROWSWEEP(grid, data, groundRelease(), 3, '.');
    EXPECT_EQ(grid.text(3, 1), "300003");
}

TEST(GridRows, SweepOfAllClassesWidensTheClassColumnsStepByStep) {
    CaseData data = numberedTables("ALL");
    const ScreenSnapshot screens = groundRelease();
    ResultGrid grid;
    GRIDHEADSWEEP(grid, data.record);
    ASSERT_EQ(grid.rows(), 51);
    ASSERT_EQ(grid.cols(), 7);
    const char* heads[] = {
        "DISTANCE(in M)/ST.CLASS -->", "A(ppm)", "B(ppm)", "C(ppm)", "D(ppm)", "E(ppm)", "F(ppm)"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid.text(0, c), heads[c]);
        EXPECT_EQ(grid.columnAlignment(c), kAlignCenterBottom);
    }

    GRIDROWSWEEP(grid, data, screens, 1, '.');
    EXPECT_EQ(grid.columnWidth(0), 2700);
    EXPECT_EQ(grid.columnWidth(1), kDefaultColumnWidth);
    GRIDROWSWEEP(grid, data, screens, 2, '.');
    EXPECT_EQ(grid.columnWidth(1), 1500);
    EXPECT_EQ(grid.columnWidth(2), kDefaultColumnWidth);
    for (int16_t i = 3; i <= 7; ++i) {
        GRIDROWSWEEP(grid, data, screens, i, '.');
    }
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(grid.columnWidth(c), 1500);
    }
    EXPECT_EQ(grid.columnWidth(0), 2700);

    const auto records = GRIDROWSWEEP(grid, data, screens, 8, '.');
    EXPECT_EQ(grid.text(8, 0), "800");
    EXPECT_EQ(grid.text(8, 1), "1008");
    EXPECT_EQ(grid.text(8, 6), "6008");
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].substr(0, 6), "   A  ");
    EXPECT_EQ(records[5].substr(0, 6), "   F  ");
    EXPECT_EQ(records[6], std::string(138, '-') + "\r\n");
    EXPECT_EQ(data.state.XP, 6) << "XP is left at the last class reported";
}

TEST(GridRows, StackSweepSeparatorIs137Hyphens) {
    CaseData data = numberedTables("ALL");
    ScreenSnapshot screens = groundRelease();
    screens.dispersion.OPTYES = true;
    ResultGrid grid;
    GRIDHEADSWEEP(grid, data.record);
    const auto records = GRIDROWSWEEP(grid, data, screens, 1, '.');
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].substr(0, 6), "A  100");
    EXPECT_EQ(records[6], std::string(137, '-') + "\r\n");
}

TEST(GridRows, SingleDistanceShowsTheDistanceAsEnteredAndTheNearestStep) {
    CaseData data = numberedTables("ALL");
    data.record.DISTANCE = 250.0f;
    ResultGrid grid;
    GRIDHEADPOINT(grid, data.record);
    ASSERT_EQ(grid.rows(), 2);
    ASSERT_EQ(grid.cols(), 7);
    EXPECT_EQ(grid.columnWidth(0), 2700);
    EXPECT_EQ(grid.columnWidth(3), 1500);
    EXPECT_EQ(grid.columnAlignment(3), kAlignCenterBottom);
    EXPECT_EQ(grid.rowHeight(0), 700);
    EXPECT_EQ(grid.rowHeight(1), 700);
    EXPECT_EQ(grid.text(0, 4), "D(ppm)");

    const auto records = GRIDROWPOINT(grid, data, groundRelease(), 2, '.');
    EXPECT_EQ(grid.text(1, 0), "250");
    EXPECT_EQ(grid.text(1, 1), "1002");
    EXPECT_EQ(grid.text(1, 6), "6002");
    EXPECT_EQ(records.size(), 6u) << "no separator for a single distance";
}

TEST(GridRows, SingleDistanceOfOneClass) {
    CaseData data = numberedTables("d");
    data.record.DISTANCE = 1000.0f;
    data.record.CONC[D][10] = 0.0f;
    ResultGrid grid;
    GRIDHEADPOINT(grid, data.record);
    ASSERT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.columnWidth(0), 2700);
    EXPECT_EQ(grid.columnWidth(1), 1500);
    EXPECT_EQ(grid.columnAlignment(0), kAlignCenterBottom);
    EXPECT_EQ(grid.text(0, 1), "d(ppm)");
    const auto records = GRIDROWPOINT(grid, data, groundRelease(), 10, '.');
    EXPECT_EQ(grid.text(1, 0), "1000");
    EXPECT_EQ(grid.text(1, 1), "0") << "a concentration of 0 is the single digit 0";
    EXPECT_EQ(records.size(), 1u);
}

TEST(GridRows, CellsUseTheGivenDecimalSeparator) {
    CaseData data = numberedTables("A");
    data.record.CONC[A][3] = 0.5f;
    data.record.DISTANCE = 312.5f;
    ResultGrid grid;
    GRIDHEADPOINT(grid, data.record);
    GRIDROWPOINT(grid, data, groundRelease(), 3, ',');
    EXPECT_EQ(grid.text(1, 0), "312,5");
    EXPECT_EQ(grid.text(1, 1), "0,5");
}

TEST(GridRows, AnUnknownClassWritesNothingAndShowsNoOldNumbers) {
    CaseData data = numberedTables("A");
    const ScreenSnapshot screens = groundRelease();
    ResultGrid grid;
    GRIDHEADSWEEP(grid, data.record);
    GRIDROWSWEEP(grid, data, screens, 4, '.');
    ASSERT_EQ(grid.text(4, 1), "1004");

    data.record.STCLASS = "WANT";
    GRIDHEADSWEEP(grid, data.record);
    EXPECT_EQ(grid.text(0, 1), "WANT(ppm)");
    EXPECT_TRUE(GRIDROWSWEEP(grid, data, screens, 4, '.').empty());
    EXPECT_EQ(grid.text(4, 1), "") << "no number of the earlier run is left";
    GRIDHEADPOINT(grid, data.record);
    EXPECT_TRUE(GRIDROWPOINT(grid, data, screens, 4, '.').empty());
}

} // namespace
} // namespace gasdisp
