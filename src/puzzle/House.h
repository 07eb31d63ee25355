// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/SudokuLogic.h"

// One group of cells that must hold every value once: a row, a column or a
// box. Rows and columns are counted from 0 like the board; boxes in reading
// order, left to right across the top band of boxes first.
struct House {
    enum class Kind { Row, Column, Box };

    Kind kind = Kind::Row;
    int32_t index = 0;
    // In reading order.
    std::vector<SudokuLogic::Tile> cells;

    bool operator==(const House& other) const { return kind == other.kind && index == other.index; }
};
