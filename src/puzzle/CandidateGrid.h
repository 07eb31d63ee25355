// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/Grid.h"
#include "puzzle/House.h"
#include "puzzle/SudokuLogic.h"

// The values of a board and, for every empty cell, the values it may still
// take. It starts from the values alone: a value is a candidate of an empty
// cell when no cell of its row, column or box holds it. The logical solver
// narrows it step by step; a player's pencil marks never enter it, since
// they may be wrong or missing.
class CandidateGrid {
  public:
    // Bit v is set when value v is a candidate (bit 0 is unused).
    using Mask = uint16_t;

    CandidateGrid(const SudokuLogic& logic, const Board& values);

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    int32_t MaxValue() const { return _maxValue; }
    bool TestsBoxes() const { return _testsBoxes; }

    int32_t Value(int32_t x, int32_t y) const { return _values[Index(x, y)]; }
    // Empty for a filled cell.
    Mask Candidates(int32_t x, int32_t y) const { return _candidates[Index(x, y)]; }
    bool Has(int32_t x, int32_t y, int32_t value) const {
        return (Candidates(x, y) & Bit(value)) != 0;
    }

    // Writes the value and takes it off the candidates of every peer.
    void Place(int32_t x, int32_t y, int32_t value);
    // Takes one candidate off; false when it was not there.
    bool Remove(int32_t x, int32_t y, int32_t value);

    // Rows, then columns, then boxes (when the rules test boxes).
    const std::vector<House>& Houses() const { return _houses; }
    // The box holding the cell; -1 when the rules have no boxes.
    int32_t BoxOf(int32_t x, int32_t y) const;
    // Whether two different cells share a house.
    bool Sees(SudokuLogic::Tile a, SudokuLogic::Tile b) const;

    bool IsFull() const;
    // True when the values can no longer lead to a solution: two equal values
    // in a house, an empty cell without a candidate, or a value missing from
    // a house with no cell left for it.
    bool IsBroken() const;

    // The values as a board.
    Board Values() const;

    static constexpr Mask Bit(int32_t value) { return static_cast<Mask>(1U << value); }
    static int32_t Count(Mask mask);
    // The values of a mask, ascending.
    static std::vector<int32_t> ValuesOf(Mask mask);

  private:
    size_t Index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    int32_t _width = 0;
    int32_t _height = 0;
    int32_t _boxWidth = 1;
    int32_t _boxHeight = 1;
    int32_t _maxValue = 0;
    bool _testsBoxes = false;
    bool _conflict = false;
    std::vector<int32_t> _values;
    std::vector<Mask> _candidates;
    std::vector<House> _houses;
};
