// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangular grid of cells addressed (x, y): x is the column (first index),
// y the row (second index, growing downwards on screen).
//
// Cells are stored x outermost (cell (x, y) at x * Height() + y), the order in
// which a rank-2 array [Width, Height] is laid out, so a grid written out cell
// by cell in storage order reads back as the same rank-2 array.
template <typename T>
class Grid {
  public:
    Grid() = default;
    // Negative sizes count as 0.
    Grid(int32_t width, int32_t height, const T& fill = T())
        : _width(std::max(width, 0)),
          _height(std::max(height, 0)),
          _cells(static_cast<size_t>(_width) * static_cast<size_t>(_height), Cell{fill}) {}

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }

    bool Contains(int32_t x, int32_t y) const {
        return x >= 0 && x < _width && y >= 0 && y < _height;
    }

    // Positions are not checked in optimised builds: an outside position is a
    // caller error.
    T& operator()(int32_t x, int32_t y) {
        assert(Contains(x, y));
        return _cells[static_cast<size_t>(x) * static_cast<size_t>(_height) + y].value;
    }
    const T& operator()(int32_t x, int32_t y) const {
        assert(Contains(x, y));
        return _cells[static_cast<size_t>(x) * static_cast<size_t>(_height) + y].value;
    }

    bool operator==(const Grid& other) const = default;

  private:
    // A wrapper so that Grid<bool> holds real bools (addressable, unlike the
    // bits of std::vector<bool>).
    struct Cell {
        T value;
        bool operator==(const Cell& other) const = default;
    };

    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<Cell> _cells;
};

// A Sudoku board: 0 (SudokuValues::NO_VALUE) is an empty cell, 1..MaxValue a
// symbol value.
using Board = Grid<int32_t>;
