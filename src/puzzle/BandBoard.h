// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/Grid.h"
#include "puzzle/SudokuLogic.h"

// The solver of the 9x9 rules, which every main mode plays: for each value,
// the set of cells that can still take it, kept as three bands of three rows
// (27 bits each, rank order within a band). A whole row, box or column of one
// value is then one or three masked words, so naked and hidden singles and
// locked candidates are found with a few word operations instead of a walk
// over the cells, and a search state is small enough to be copied at every
// branch instead of being undone.
//
// Answers are those of the plain backtracking search over the cells in rank
// order (rank = y * 9 + x), values ascending, filled cells taken as they are:
// the count of fillings of the empty cells in which every placed value
// differs from the values 1..9 around it.
class BandBoard {
  public:
    static constexpr int32_t CELLS = 81;
    // Cells by rank.
    using Cells = std::array<int32_t, CELLS>;

    // Whether logic is the 9x9 geometry this board is made for.
    static bool Fits(const SudokuLogic& logic);

    explicit BandBoard(const Board& board);
    explicit BandBoard(const Cells& values);

    // The number of fillings, counting stopped at limit. When first is given,
    // it receives the first filling met, whichever that is (the only one when
    // the answer is 1).
    int32_t CountSolutions(int32_t limit, Cells* first = nullptr);
    // The same count, met in the plain search's order: first receives the
    // first solution in rank order, values ascending.
    int32_t CountInRankOrder(int32_t limit, Cells* first = nullptr);
    // The same count and first solution, from one count in any order (see
    // the .cpp).
    int32_t CountWithFirst(int32_t limit, Cells& first);
    // Turns solution, any solution of the board, into the first one in rank
    // order. False when the step budget runs out first; solution is then
    // still a solution.
    bool MakeFirstInRankOrder(Cells& solution);

    // Narrows an empty cell: it may not take value / it takes value. Values
    // outside 1..9 and filled cells are left alone.
    void Exclude(int32_t rank, int32_t value);
    void Fix(int32_t rank, int32_t value);

    // Nodes the fewest-candidates count may visit before the rank-order
    // count takes over; 0 uses the rank-order count alone (in
    // CountWithFirst too).
    void SetStepBudget(int64_t steps) { _stepBudget = steps; }

  private:
    // Per value (index value - 1) and band: the empty cells that can take
    // it, and the filled cells that hold it (one bit per filled cell across
    // the values, none for a given outside 1..9).
    struct State {
        uint32_t candidates[9][3];
        uint32_t empty[3];
        // Each value's candidates when its hidden singles and locked
        // candidates were last looked for; all ones, which no candidates
        // word equals, until the first look.
        uint32_t checked[9][3];
    };
    // What a look at one value did: nothing, took candidates away, placed
    // the value, or found that a group has no cell left for it.
    enum class Look { NOTHING, NARROWED, PLACED, BROKEN };

    // See the .cpp for why a search in this order stays within the plain
    // search's steps and the fewest-candidates one need not.
    static constexpr int64_t DEFAULT_STEP_BUDGET = 100000;
    // The steps of CountWithFirst's first look in rank order (see the .cpp):
    // enough for the boards with many solutions, on which propagation fills
    // most cells between two branches, and little beside a hard puzzle's
    // count.
    static constexpr int64_t RANK_ORDER_LOOK_STEPS = 32;
    // What a dead end met before any solution costs that look beyond its
    // own step: boards with many solutions seldom meet one on the way to
    // their first, while a hard puzzle meets little else.
    static constexpr int64_t LOOK_DEAD_END_STEPS = 2;

    void Load(const Cells& values);
    static void Place(State& state, int32_t digit, int32_t band, int32_t bit);
    bool Propagate(State& state) const;
    static Look LookAtValue(State& state, int32_t digit);
    static bool ChooseBranch(const State& state, int32_t& bestBand, int32_t& bestBit);
    void Record(const State& state, Cells& out) const;
    // -1 once the steps run out.
    int32_t CountFewestFirst(State& state, int32_t limit, Cells* first);
    int32_t FirstByChecks(State& state, Cells& witness);
    int32_t LookInRankOrder(State& state, int32_t limit, Cells* first);
    int32_t CountRankOrder(State& state, int32_t limit, Cells* first);

    State _start{};
    Cells _givens{};
    // Every given is one of 1..9 and no two givens of a group are equal, so
    // every solution holds each value once in every group and hidden
    // singles are sound. Odd boards are searched with naked singles alone.
    bool _regular = true;
    // A narrowing left an empty cell without any value.
    bool _dead = false;
    // While CountWithFirst counts: receives the earliest in rank order of
    // the solutions met after the first.
    Cells* _earliest = nullptr;
    int64_t _stepBudget = DEFAULT_STEP_BUDGET;
    int64_t _stepsLeft = 0;
};
