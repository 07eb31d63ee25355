// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Sudoku3x3Logic.h"

bool Sudoku3x3Logic::ValidAddition(const Board& board, int32_t x, int32_t y) const {
    return CheckAddition(board, x, y);
}

bool Sudoku3x3Logic::Valid(const Board& board) const {
    return CheckBoard(board);
}

// A Latin square has no groups worth celebrating: the board screen shows no
// completed row or column on the smallest size.
std::vector<SudokuLogic::Tile> Sudoku3x3Logic::GetCompletedGroup(const Board&, int32_t,
                                                                 int32_t) const {
    return {};
}
