// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class SudokuValues {
  public:
    SudokuValues() = delete;

    // The value of an empty cell.
    static constexpr int32_t NO_VALUE = 0;
};
