// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/Grid.h"

// Boards written as text in the usual one-line notation: row by row from the
// top (y outer, x inner), '1'..'9' for a value, '.' or '0' for an empty cell.
// Spaces are skipped so that tests can lay rows out readably.
inline Board ParseBoard(int32_t size, std::string_view text) {
    Board board(size, size, 0);
    int32_t cell = 0;
    for (char c : text) {
        if (c == ' ') {
            continue;
        }
        board(cell % size, cell / size) = c == '.' ? 0 : c - '0';
        ++cell;
    }
    return board;
}

inline std::string FormatBoard(const Board& board) {
    std::string text;
    for (int32_t y = 0; y < board.Height(); ++y) {
        for (int32_t x = 0; x < board.Width(); ++x) {
            const int32_t v = board(x, y);
            text += v == 0 ? '.' : (v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '?');
        }
    }
    return text;
}
