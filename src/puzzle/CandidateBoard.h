// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/Grid.h"
#include "puzzle/SudokuLogic.h"

// The working state of the solver and the generator: the cells by rank
// (rank = y * Width + x) with, for every row, column and box, a bitmask of the
// values 1..MaxValue it holds (bit v for value v). A value v fits an empty
// cell exactly when ValidAddition of the rules would accept it there: values
// outside 1..MaxValue can never equal a candidate, so they take no bit.
class CandidateBoard {
  public:
    // The largest MaxValue the masks can hold.
    static constexpr int32_t MAX_VALUES = 30;

    explicit CandidateBoard(const SudokuLogic& logic);
    CandidateBoard(const SudokuLogic& logic, const Board& board);
    // The groups point into the masks of their own board.
    CandidateBoard(const CandidateBoard&) = delete;
    CandidateBoard& operator=(const CandidateBoard&) = delete;

    int32_t CellCount() const { return static_cast<int32_t>(_values.size()); }
    int32_t MaxValue() const { return _maxValue; }
    int32_t Value(int32_t rank) const { return _values[rank]; }
    // The values no other cell of the groups of rank holds.
    uint32_t Candidates(int32_t rank) const {
        const Cell& cell = _cells[rank];
        return _all & ~(_rows[cell.row] | _columns[cell.column] | _boxes[cell.boxRead]);
    }

    // Writes a candidate value into an empty cell.
    void Place(int32_t rank, int32_t value) {
        const Cell& cell = _cells[rank];
        const uint32_t bit = 1u << value;
        _values[rank] = value;
        _rows[cell.row] |= bit;
        _columns[cell.column] |= bit;
        _boxes[cell.boxWrite] |= bit;
    }
    // Empties a cell. Its value must be the only one of its kind in its
    // groups (true of every value that Place wrote, and of a valid board).
    void Clear(int32_t rank) {
        const Cell& cell = _cells[rank];
        const int32_t value = _values[rank];
        _values[rank] = 0;
        if (value >= 1 && value <= _maxValue) {
            const uint32_t bit = ~(1u << value);
            _rows[cell.row] &= bit;
            _columns[cell.column] &= bit;
            _boxes[cell.boxWrite] &= bit;
        }
    }

    // The number of ways to fill the empty cells; counting stops at limit.
    // When first is given and still empty, it receives the cells (by rank)
    // of the first filling met, whichever that is. The board is unchanged
    // afterwards.
    int32_t CountSolutions(int32_t limit, std::vector<int32_t>* first = nullptr);
    // Fills the empty cells with the first solution in rank order, values
    // ascending: the one a plain backtracking search meets first. False, and
    // the board unchanged, when there is none.
    bool FillFirstSolution();

    // Steps the fewest-candidates search may take before the rank-order
    // search takes over; 0 uses the rank-order search alone (tests prove it
    // on its own that way).
    void SetStepBudget(int64_t steps) { _stepBudget = steps; }

    const std::vector<int32_t>& Values() const { return _values; }
    Board ToBoard() const;
    Board ToBoard(const std::vector<int32_t>& values) const;

  private:
    struct Cell {
        uint8_t row;
        uint8_t column;
        // Rules without boxes read a slot that stays 0 and write to a
        // scratch slot, so the hot paths need no test.
        uint8_t boxRead;
        uint8_t boxWrite;
    };

    // The search branching on the cell with the fewest candidates is tiny on
    // real puzzles, but on odd boards (spoiled givens, a contradiction that
    // only the first cells reveal) it can wander far more than a search in
    // rank order. It gives up after this many steps, and the rank-order
    // search, which never visits a step the plain search would not, takes
    // over.
    static constexpr int64_t DEFAULT_STEP_BUDGET = 100000;

    void CollectEmpty();
    // A value that must go into one particular cell, or a proof that the
    // board cannot be completed; see the .cpp.
    enum class Forced { NOTHING, PLACEMENT, DEAD_END };
    Forced FindForcedPlacement(int32_t& rank, int32_t& value) const;
    // -1 once _stepsLeft runs out.
    int32_t CountFewestFirst(int32_t limit, std::vector<int32_t>* first);
    int32_t CountInRankOrder(size_t index, int32_t limit, std::vector<int32_t>* first);
    // -1 once _stepsLeft runs out.
    int32_t FillFirstFewestFirst();

    int32_t _width;
    int32_t _height;
    int32_t _maxValue;
    uint32_t _all;  // bits 1..MaxValue
    std::vector<Cell> _cells;
    std::vector<int32_t> _values;
    std::vector<uint32_t> _rows;
    std::vector<uint32_t> _columns;
    std::vector<uint32_t> _boxes;
    // Every row, column and tested box: where its mask lives and its cells.
    struct Group {
        const uint32_t* mask;
        std::vector<int32_t> ranks;
    };
    std::vector<Group> _groups;
    std::vector<int32_t> _empty;  // the empty ranks, ascending, when a search starts
    int64_t _stepBudget = DEFAULT_STEP_BUDGET;
    int64_t _stepsLeft = 0;
};
