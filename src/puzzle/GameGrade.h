// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "puzzle/PuzzleGrade.h"

class SudokuGame;

// The grade of the grid a game was started from: its clues alone, whatever
// the player has placed since, so that a grid reads the same before and
// after it is won.
PuzzleGrade GradeGame(const SudokuGame& game);

// The grade as the player reads it: "X-Wing", "Hidden single",
// "Needs trial"; "No solution" for clues that contradict each other.
std::string GradeTitle(const PuzzleGrade& grade);
