// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardSetup.h"

#include <utility>

#include "puzzle/Modes.h"
#include "save/Flags.h"
#include "state/StateManager.h"

// Builds fixed 9x9 positions by arithmetic and opens the play screen on them. The half-played game
// takes both its clues and its placements from the solved grid, so no filled cell contradicts that
// solution. Opening a grid sets the tutorial flag before the transition, then advances the game so
// callers get a screen that has settled.
Board SolvedGrid() {
    Board board(9, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            board(x, y) = (y * 3 + y / 3 + x) % 9 + 1;
        }
    }
    return board;
}

std::shared_ptr<SudokuGame> HalfPlayedGrid() {
    const Board full = SolvedGrid();
    Board clues(9, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            clues(x, y) = (x * 7 + y * 5) % 3 == 0 ? full(x, y) : 0;
        }
    }
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM), clues);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Cell (1, 0) stays empty: 7 % 3 is 1, and so is 1 % 4.
            if (clues(x, y) == 0 && (x + 2 * y) % 4 == 0) {
                game->Set(x, y, full(x, y));
            }
        }
    }
    return game;
}

BoardScreenController& OpenBoard(GameHarness& game, std::shared_ptr<SudokuGame> grid) {
    RunningServices().state.SetFlag(Flags::TUTORIAL_1);
    RunningServices().controller.TransitionTo<BoardScreenController>({std::move(grid)});
    game.Advance(0.8f);
    return *game.Controller<BoardScreenController>();
}
