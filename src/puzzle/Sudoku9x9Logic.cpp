// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Sudoku9x9Logic.h"

// Answers the board queries of the nine by nine grid by forwarding each to a shared SudokuLogic
// helper.
bool Sudoku9x9Logic::ValidAddition(const Board& board, int32_t x, int32_t y) const {
    return CheckAddition(board, x, y);
}

bool Sudoku9x9Logic::Valid(const Board& board) const {
    return CheckBoard(board);
}

// Completed groups are reported here, whereas the three by three grid answers none.
std::vector<SudokuLogic::Tile> Sudoku9x9Logic::GetCompletedGroup(const Board& board, int32_t x,
                                                                 int32_t y) const {
    return CompletedGroups(board, x, y);
}
