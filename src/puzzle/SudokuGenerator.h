// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/Grid.h"
#include "puzzle/SudokuLogic.h"

// Makes puzzles with exactly one solution: a random full grid, then clues
// removed in pairs mirrored through the centre for as long as the solution
// stays unique. Draws from platform::Random::Shared(), so a seeded source
// gives the same puzzle again.
class SudokuGenerator {
  public:
    SudokuGenerator() = delete;

    // A new puzzle whose clue count aims at MaxClue for difficulty 0 and at
    // MinClue for difficulty 1 (not clamped); the result may keep more clues.
    static Board GenerateBoard(const SudokuLogic& logic, float difficulty);
};
