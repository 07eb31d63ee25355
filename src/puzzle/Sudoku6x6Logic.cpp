// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Sudoku6x6Logic.h"

// Answers the board queries of the six by six grid by forwarding each one to a shared helper of
// SudokuLogic, so this class adds no checking of its own.
bool Sudoku6x6Logic::ValidAddition(const Board& board, int32_t x, int32_t y) const {
    return CheckAddition(board, x, y);
}

bool Sudoku6x6Logic::Valid(const Board& board) const {
    return CheckBoard(board);
}

std::vector<SudokuLogic::Tile> Sudoku6x6Logic::GetCompletedGroup(const Board& board, int32_t x,
                                                                 int32_t y) const {
    return CompletedGroups(board, x, y);
}
