// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/SudokuLogic.h"

// Answers geometric and rule questions about a board using only the sizes and the box flag that
// the virtual getters supply, so one set of code serves every grid size. CheckAddition judges a
// single cell against its groups, CheckBoard judges the whole board, and CompletedGroups runs
// CheckAddition first and then looks for filled groups around the cell. Coordinates are not
// range-checked, so callers pass cells on the board. Mirrors count from the far edge: at width 9,
// column 2 maps to 6 and column 4 to itself.
void SudokuLogic::PointSymmetrical(int32_t x, int32_t y, int32_t& symX, int32_t& symY) const {
    symX = Width() - 1 - x;
    symY = Height() - 1 - y;
}

void SudokuLogic::HorizontalSymmetrical(int32_t x, int32_t y, int32_t& symX, int32_t& symY) const {
    symX = Width() - 1 - x;
    symY = y;
}

void SudokuLogic::VerticalSymmetrical(int32_t x, int32_t y, int32_t& symX, int32_t& symY) const {
    symX = x;
    symY = Height() - 1 - y;
}

bool SudokuLogic::CheckAddition(const Board& board, int32_t x, int32_t y) const {
    // Read the geometry once: the virtual calls would not be hoisted out of
    // the loops.
    const int32_t width = Width();
    const int32_t height = Height();
    const int32_t value = board(x, y);
    for (int32_t i = 0; i < width; ++i) {
        if (i != x && board(i, y) == value) {
            return false;
        }
    }
    for (int32_t j = 0; j < height; ++j) {
        if (j != y && board(x, j) == value) {
            return false;
        }
    }
    if (TestsBoxes()) {
        const int32_t boxWidth = BoxWidth();
        const int32_t boxHeight = BoxHeight();
        // Integer division drops the offset within the box, giving its first column: with boxes 3
        // wide, x = 7 gives 7 / 3 * 3 = 6.
        const int32_t x0 = x / boxWidth * boxWidth;
        const int32_t y0 = y / boxHeight * boxHeight;
        for (int32_t bx = x0; bx < x0 + boxWidth; ++bx) {
            for (int32_t by = y0; by < y0 + boxHeight; ++by) {
                // Row and column mates inside the box are compared a second time, which is
                // harmless; only the cell itself must be skipped, or it would always match.
                if ((bx != x || by != y) && board(bx, by) == value) {
                    return false;
                }
            }
        }
    }
    return true;
}

namespace {

// Whether a non-zero value occurs twice among the cells. Values are not
// limited to 1..MaxValue, so no bitmask: groups hold at most nine cells.
bool HasRepeat(const std::vector<int32_t>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == 0) {
            continue;
        }
        for (size_t j = i + 1; j < cells.size(); ++j) {
            if (cells[j] == cells[i]) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool SudokuLogic::CheckBoard(const Board& board) const {
    // One buffer is reused for every group, so it must be cleared before each is gathered, or
    // values of the previous group would count as repeats.
    std::vector<int32_t> cells;
    for (int32_t x = 0; x < Width(); ++x) {
        cells.clear();
        for (int32_t y = 0; y < Height(); ++y) {
            cells.push_back(board(x, y));
        }
        if (HasRepeat(cells)) {
            return false;
        }
    }
    for (int32_t y = 0; y < Height(); ++y) {
        cells.clear();
        for (int32_t x = 0; x < Width(); ++x) {
            cells.push_back(board(x, y));
        }
        if (HasRepeat(cells)) {
            return false;
        }
    }
    if (TestsBoxes()) {
        // Stepping by the box size visits each box once and stays on the board only if the boxes
        // tile it exactly.
        for (int32_t x0 = 0; x0 < Width(); x0 += BoxWidth()) {
            for (int32_t y0 = 0; y0 < Height(); y0 += BoxHeight()) {
                cells.clear();
                for (int32_t bx = x0; bx < x0 + BoxWidth(); ++bx) {
                    for (int32_t by = y0; by < y0 + BoxHeight(); ++by) {
                        cells.push_back(board(bx, by));
                    }
                }
                if (HasRepeat(cells)) {
                    return false;
                }
            }
        }
    }
    return true;
}

std::vector<SudokuLogic::Tile> SudokuLogic::CompletedGroups(const Board& board, int32_t x,
                                                            int32_t y) const {
    std::vector<Tile> tiles;
    // An empty (x, y) may pass this test when its groups have no other empty cell, but the result
    // is still empty, because its own zero keeps all three groups from being full.
    if (!CheckAddition(board, x, y)) {
        return tiles;
    }
    bool rowFull = true;
    for (int32_t i = 0; i < Width(); ++i) {
        rowFull = rowFull && board(i, y) != 0;
    }
    if (rowFull) {
        for (int32_t i = 0; i < Width(); ++i) {
            tiles.emplace_back(i, y);
        }
    }
    bool columnFull = true;
    for (int32_t j = 0; j < Height(); ++j) {
        columnFull = columnFull && board(x, j) != 0;
    }
    if (columnFull) {
        for (int32_t j = 0; j < Height(); ++j) {
            tiles.emplace_back(x, j);
        }
    }
    // TestsBoxes is not asked here, so a filled box is listed under any rules.
    const int32_t x0 = x / BoxWidth() * BoxWidth();
    const int32_t y0 = y / BoxHeight() * BoxHeight();
    bool boxFull = true;
    for (int32_t bx = x0; bx < x0 + BoxWidth(); ++bx) {
        for (int32_t by = y0; by < y0 + BoxHeight(); ++by) {
            boxFull = boxFull && board(bx, by) != 0;
        }
    }
    if (boxFull) {
        for (int32_t bx = x0; bx < x0 + BoxWidth(); ++bx) {
            for (int32_t by = y0; by < y0 + BoxHeight(); ++by) {
                tiles.emplace_back(bx, by);
            }
        }
    }
    return tiles;
}

bool SudokuLogic::SharesGroup(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    const int32_t bw = BoxWidth();
    const int32_t bh = BoxHeight();
    // Both quotients must agree: with 3x3 boxes, (4, 1) and (5, 2) share box (1, 0), while (4, 1)
    // and (5, 3) do not.
    return x1 == x2 || y1 == y2 || (x1 / bw == x2 / bw && y1 / bh == y2 / bh);
}
