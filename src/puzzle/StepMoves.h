// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "puzzle/Move.h"
#include "puzzle/SolveStep.h"

class SudokuGame;

// A solver step as moves the game can play: a placement is one Place; the
// candidates it removes become ToggleMark moves for the marks the player
// actually has there (toggling an absent mark would add it). A step that
// removes nothing the player marked answers no moves.
std::vector<Move> StepMoves(const SolveStep& step, const SudokuGame& game,
                            bool clearPeerMarks = true);
