#include "report/result_grid.h"

#include <stdexcept>

namespace gasdisp {

void ResultGrid::setRows(int count) {
    if (count < 0) {
        throw std::invalid_argument("grid row count below 0");
    }
    rowCount_ = count;
    rowHeights_.resize(static_cast<std::size_t>(count), kDefaultRowHeight);
    cells_.resize(static_cast<std::size_t>(count),
                  std::vector<std::string>(static_cast<std::size_t>(colCount_)));
}

void ResultGrid::setCols(int count) {
    if (count < 0) {
        throw std::invalid_argument("grid column count below 0");
    }
    colCount_ = count;
    columnWidths_.resize(static_cast<std::size_t>(count), kDefaultColumnWidth);
    columnAlignments_.resize(static_cast<std::size_t>(count), kAlignGeneral);
    for (auto& row : cells_) {
        row.resize(static_cast<std::size_t>(count));
    }
}

void ResultGrid::checkRow(int row) const {
    if (row < 0 || row >= rowCount_) {
        throw std::out_of_range("grid row " + std::to_string(row) + " out of range");
    }
}

void ResultGrid::checkCol(int col) const {
    if (col < 0 || col >= colCount_) {
        throw std::out_of_range("grid column " + std::to_string(col) + " out of range");
    }
}

int ResultGrid::columnWidth(int col) const {
    checkCol(col);
    return columnWidths_[static_cast<std::size_t>(col)];
}

void ResultGrid::setColumnWidth(int col, int twips) {
    checkCol(col);
    columnWidths_[static_cast<std::size_t>(col)] = twips;
}

int ResultGrid::columnAlignment(int col) const {
    checkCol(col);
    return columnAlignments_[static_cast<std::size_t>(col)];
}

void ResultGrid::setColumnAlignment(int col, int code) {
    checkCol(col);
    columnAlignments_[static_cast<std::size_t>(col)] = code;
}

int ResultGrid::rowHeight(int row) const {
    checkRow(row);
    return rowHeights_[static_cast<std::size_t>(row)];
}

void ResultGrid::setRowHeight(int row, int twips) {
    checkRow(row);
    rowHeights_[static_cast<std::size_t>(row)] = twips;
}

const std::string& ResultGrid::text(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void ResultGrid::setText(int row, int col, std::string text) {
    checkRow(row);
    checkCol(col);
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

void ResultGrid::clearTexts() {
    for (auto& row : cells_) {
        for (auto& cell : row) {
            cell.clear();
        }
    }
}

} // namespace gasdisp
