// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/SudokuLogic.h"

// Describes a three by three grid with values up to 3 for code that works through the SudokuLogic
// interface. Sizes and clue bounds are fixed answers, while the validity queries are defined in
// the source file.
class Sudoku3x3Logic final : public SudokuLogic {
  public:
    int32_t Width() const override { return WIDTH; }
    int32_t Height() const override { return HEIGHT; }
    // The whole board; never tested as a group.
    int32_t BoxWidth() const override { return 3; }
    int32_t BoxHeight() const override { return 3; }
    int32_t TileCount() const override { return WIDTH * HEIGHT; }
    int32_t MaxValue() const override { return 3; }
    int32_t MinClue() const override { return 3; }
    int32_t MaxClue() const override { return 4; }
    // The single box covers all nine cells, so with just three values a box test could never be
    // met by a full board.
    bool TestsBoxes() const override { return false; }

    bool ValidAddition(const Board& board, int32_t x, int32_t y) const override;
    bool Valid(const Board& board) const override;
    std::vector<Tile> GetCompletedGroup(const Board& board, int32_t x, int32_t y) const override;

  private:
    static constexpr int32_t WIDTH = 3;
    static constexpr int32_t HEIGHT = 3;
};
