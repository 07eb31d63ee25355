// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "puzzle/Grid.h"
#include "puzzle/SudokuLogic.h"

// Solution counting for any of the rule sets. The answers are those of a
// plain backtracking search that visits the cells in rank order
// (rank = y * Width + x) and tries the values ascending; filled cells are
// taken as they are, without any test.
class SudokuSolver {
  public:
    SudokuSolver() = delete;

    // True when the board has exactly one solution. solution receives the
    // first solution in search order (also when there are several), or
    // nothing when there is none.
    static bool SolveBoard(const SudokuLogic& logic, const Board& board,
                           std::optional<Board>& solution);
    // True when the board has exactly one solution.
    static bool SolveBoard(const SudokuLogic& logic, const Board& board);
};
