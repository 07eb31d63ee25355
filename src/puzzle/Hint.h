// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/Move.h"
#include "puzzle/SudokuLogic.h"

class SudokuGame;

// What the play screen tells a player who asks for help: a topping they
// placed that is wrong, or else the next step a person would reason out,
// with the tiles to point at, one plain sentence, and the moves that carry
// it out (played as one step, so one undo takes it back).
struct Hint {
    enum class Kind {
        // A placed topping differs from the solution; the moves lift it.
        WrongTopping,
        // A logical step: a placement, or marks that cannot stay.
        Reasoned,
        // Logic alone finds nothing: the solution's topping for one tile.
        Reveal,
    };

    Kind kind = Kind::Reasoned;
    // The tiles the hint is about, and the rows, columns or boxes its
    // reasoning reads (the other tiles of those).
    std::vector<SudokuLogic::Tile> cells;
    std::vector<SudokuLogic::Tile> area;
    std::string sentence;
    std::vector<Move> moves;
};

// The hint for the game as it stands; none when the grid is full or its
// clues have no solution. `names` holds the topping name of each value,
// from 1. A step that would change nothing the player sees (marks they
// never made) is reasoned past, so that every hint moves the game on.
std::optional<Hint> FindHint(SudokuGame& game, const std::vector<std::string>& names,
                             bool clearPeerMarks);
