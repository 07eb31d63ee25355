// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/SudokuLogic.h"

// Supplies the fixed numbers of the nine by nine grid, with three by three boxes and values up to
// 9, to code that works through the SudokuLogic interface.
class Sudoku9x9Logic final : public SudokuLogic {
  public:
    int32_t Width() const override { return WIDTH; }
    int32_t Height() const override { return HEIGHT; }
    int32_t BoxWidth() const override { return 3; }
    int32_t BoxHeight() const override { return 3; }
    int32_t TileCount() const override { return WIDTH * HEIGHT; }
    int32_t MaxValue() const override { return 9; }
    // The clue bounds are the two ends of the difficulty scale: 25 clues leave 56 of the 81 cells
    // empty, 61 leave 20.
    int32_t MinClue() const override { return 25; }
    int32_t MaxClue() const override { return 61; }
    bool TestsBoxes() const override { return true; }

    bool ValidAddition(const Board& board, int32_t x, int32_t y) const override;
    bool Valid(const Board& board) const override;
    std::vector<Tile> GetCompletedGroup(const Board& board, int32_t x, int32_t y) const override;

  private:
    static constexpr int32_t WIDTH = 9;
    static constexpr int32_t HEIGHT = 9;
};
