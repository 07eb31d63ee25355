// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// One thing a player does to a grid. Every source of play (a drag, a tap, a
// key, a hint) is turned into one of these and handed to SudokuGame::Apply,
// which holds the rules; what changed comes back as a Step.
struct Move {
    enum class Kind {
        // Puts `value` on the empty cell (x, y).
        Place,
        // Empties the cell (x, y) that holds a player's value.
        Lift,
        // Adds mark `value` to the empty cell (x, y), or takes it off.
        ToggleMark,
        // Takes every mark off the grid.
        ClearMarks,
        // Empties every cell that is not a clue, marks included.
        ClearGrid,
    };

    Kind kind = Kind::Place;
    int32_t x = 0;
    int32_t y = 0;
    int32_t value = 0;
    // With Place: the same value's marks leave the cell's row, column and
    // box, in the same step.
    bool clearPeerMarks = false;

    static Move Place(int32_t x, int32_t y, int32_t value, bool clearPeerMarks = false) {
        return {Kind::Place, x, y, value, clearPeerMarks};
    }
    static Move Lift(int32_t x, int32_t y) { return {Kind::Lift, x, y, 0, false}; }
    static Move ToggleMark(int32_t x, int32_t y, int32_t value) {
        return {Kind::ToggleMark, x, y, value, false};
    }
    static Move ClearMarks() { return {Kind::ClearMarks, 0, 0, 0, false}; }
    static Move ClearGrid() { return {Kind::ClearGrid, 0, 0, 0, false}; }
};

// What a cell holds: a value (0: empty) and the marks in the order added.
struct CellState {
    int32_t value = 0;
    std::vector<int32_t> marks;
    bool operator==(const CellState& other) const = default;
};

// One cell a move changed, with what it held before and after.
struct CellChange {
    int32_t x = 0;
    int32_t y = 0;
    CellState before;
    CellState after;
    bool operator==(const CellChange& other) const = default;
};

// Every cell one move (or one carry: a lift and its drop) changed, each
// once; empty when the move was refused or changed nothing. Its inverse,
// every cell put back to `before`, is the undo.
using Step = std::vector<CellChange>;

// `first` followed by `then` as one step: a cell both touch goes from its
// state before `first` to its state after `then`, and a cell that ends as
// it began is left out.
Step JoinSteps(const Step& first, const Step& then);
