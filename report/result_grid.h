#pragma once
// The results grid as plain data: what a grid control holds, without the control.
// The results window shows it; the command line prints it.
//
// Like a grid control, the grid keeps its cells when its counts change: a cell whose
// row and column still exist keeps its text, width, height and alignment; cells cut
// off by a smaller count are gone, and rows or columns added later start empty with
// the default sizes. The grid layouts of a run empty every cell first (clearTexts).

#include <string>
#include <vector>

namespace gasdisp {

// Alignment codes of a column.
inline constexpr int kAlignCenterBottom = 5; // centred across, at the bottom of the cell
inline constexpr int kAlignGeneral = 9;      // texts to the left, numbers to the right

// Sizes in twips (1/1440 inch; 15 twips to a pixel at 96 dpi).
inline constexpr int kDefaultColumnWidth = 960;
inline constexpr int kDefaultRowHeight = 240;

class ResultGrid {
  public:
    int rows() const { return rowCount_; }
    int cols() const { return colCount_; }
    void setRows(int count);
    void setCols(int count);

    int columnWidth(int col) const;
    void setColumnWidth(int col, int twips);
    int columnAlignment(int col) const;
    void setColumnAlignment(int col, int code);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    const std::string& text(int row, int col) const;
    void setText(int row, int col, std::string text);
    // Empties every cell; counts, sizes and alignments stay.
    void clearTexts();

    // Size of the grid control itself.
    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int twips) { width_ = twips; }
    void setHeight(int twips) { height_ = twips; }

  private:
    void checkRow(int row) const;
    void checkCol(int col) const;

    int rowCount_ = 0;
    int colCount_ = 0;
    std::vector<int> columnWidths_;
    std::vector<int> columnAlignments_;
    std::vector<int> rowHeights_;
    std::vector<std::vector<std::string>> cells_; // [row][col]
    int width_ = 0;
    int height_ = 0;
};

} // namespace gasdisp
