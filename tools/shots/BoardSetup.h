// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "puzzle/Grid.h"
#include "puzzle/SudokuGame.h"
#include "screens/board/BoardScreenController.h"
#include "testing/GameHarness.h"

// What the pictures of the play screen start from: the same grids, and the
// screen opened on one, so that the board and comfort pictures show the
// same game.

// A solved 9x9 grid: every row the one above shifted by three, and by one
// more at each new band.
Board SolvedGrid();

// A Medium grid about half played, from SolvedGrid: a third of the cells
// clues and every fourth of the others filled; no marks, no time played.
std::shared_ptr<SudokuGame> HalfPlayedGrid();

// Opens the play screen on `grid`, the tutorial already seen, and lets it
// slide in.
BoardScreenController& OpenBoard(GameHarness& game, std::shared_ptr<SudokuGame> grid);
