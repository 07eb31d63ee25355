// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/CandidateGrid.h"

#include <bit>

// Keeps a bitmask of open values beside each cell and narrows it as values are written. The
// constructor lists the houses, gives each cell the full mask and then runs each given through
// Place, which strikes the value from the row, column and box; Remove takes off single candidates
// after that. Once built, masks only lose bits, so nothing here undoes a Place. IsFull and
// IsBroken read the resulting state, and IsBroken also relies on a conflict flag that only the
// constructor sets.
CandidateGrid::CandidateGrid(const SudokuLogic& logic, const Board& values)
    : _width(logic.Width()),
      _height(logic.Height()),
      _boxWidth(logic.BoxWidth()),
      _boxHeight(logic.BoxHeight()),
      _maxValue(logic.MaxValue()),
      _testsBoxes(logic.TestsBoxes()),
      _values(static_cast<size_t>(_width * _height), 0),
      _candidates(static_cast<size_t>(_width * _height), 0) {
    for (int32_t y = 0; y < _height; ++y) {
        House row{House::Kind::Row, y, {}};
        for (int32_t x = 0; x < _width; ++x) {
            row.cells.emplace_back(x, y);
        }
        _houses.push_back(std::move(row));
    }
    for (int32_t x = 0; x < _width; ++x) {
        House column{House::Kind::Column, x, {}};
        for (int32_t y = 0; y < _height; ++y) {
            column.cells.emplace_back(x, y);
        }
        _houses.push_back(std::move(column));
    }
    if (_testsBoxes) {
        // Visits the boxes in the order BoxOf numbers them. The grid's sides must be multiples of
        // the box's sides, or the inner loops would list cells past the edge.
        for (int32_t y0 = 0; y0 < _height; y0 += _boxHeight) {
            for (int32_t x0 = 0; x0 < _width; x0 += _boxWidth) {
                House box{House::Kind::Box, BoxOf(x0, y0), {}};
                for (int32_t y = y0; y < y0 + _boxHeight; ++y) {
                    for (int32_t x = x0; x < x0 + _boxWidth; ++x) {
                        box.cells.emplace_back(x, y);
                    }
                }
                _houses.push_back(std::move(box));
            }
        }
    }

    // Values up to 15 fit, as the 16-bit Mask would cut Bit(16) to 0. With _maxValue 4 the mask is
    // binary 11110.
    Mask all = 0;
    for (int32_t v = 1; v <= _maxValue; ++v) {
        all |= Bit(v);
    }
    // Every mask is filled before the first Place; filling a cell later would give back candidates
    // already struck from it.
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            _candidates[Index(x, y)] = all;
        }
    }
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            const int32_t value = values(x, y);
            // A number outside 1.._maxValue leaves its cell empty, stored as 0.
            if (value < 1 || value > _maxValue) {
                continue;
            }
            // A value that a peer already holds cannot be written without
            // breaking a house; remember it instead of hiding it.
            if (!Has(x, y, value)) {
                _conflict = true;
            }
            Place(x, y, value);
        }
    }
}

int32_t CandidateGrid::BoxOf(int32_t x, int32_t y) const {
    if (!_testsBoxes) {
        return -1;
    }
    // With 3x3 boxes on a 9x9 grid, cell (4, 7) gives 7 / 3 * 3 + 4 / 3 = 7.
    return (y / _boxHeight) * (_width / _boxWidth) + x / _boxWidth;
}

bool CandidateGrid::Sees(SudokuLogic::Tile a, SudokuLogic::Tile b) const {
    if (a == b) {
        return false;
    }
    return a.x == b.x || a.y == b.y || (_testsBoxes && BoxOf(a.x, a.y) == BoxOf(b.x, b.y));
}

// Does not check that the value is still a candidate, nor set _conflict: callers ask Has first if
// it matters.
void CandidateGrid::Place(int32_t x, int32_t y, int32_t value) {
    _values[Index(x, y)] = value;
    _candidates[Index(x, y)] = 0;
    const Mask keep = static_cast<Mask>(~Bit(value));
    for (int32_t i = 0; i < _width; ++i) {
        _candidates[Index(i, y)] &= keep;
    }
    for (int32_t j = 0; j < _height; ++j) {
        _candidates[Index(x, j)] &= keep;
    }
    if (_testsBoxes) {
        // Integer division rounds down to the box's corner: x = 7 with width 3 gives 6.
        const int32_t x0 = x / _boxWidth * _boxWidth;
        const int32_t y0 = y / _boxHeight * _boxHeight;
        for (int32_t j = y0; j < y0 + _boxHeight; ++j) {
            for (int32_t i = x0; i < x0 + _boxWidth; ++i) {
                _candidates[Index(i, j)] &= keep;
            }
        }
    }
}

bool CandidateGrid::Remove(int32_t x, int32_t y, int32_t value) {
    Mask& mask = _candidates[Index(x, y)];
    if ((mask & Bit(value)) == 0) {
        return false;
    }
    mask = static_cast<Mask>(mask & ~Bit(value));
    return true;
}

bool CandidateGrid::IsFull() const {
    for (int32_t value : _values) {
        if (value == 0) {
            return false;
        }
    }
    return true;
}

bool CandidateGrid::IsBroken() const {
    if (_conflict) {
        return true;
    }
    for (size_t i = 0; i < _values.size(); ++i) {
        if (_values[i] == 0 && _candidates[i] == 0) {
            return true;
        }
    }
    // A value can be lost although each empty cell still has candidates: if 5 is unwritten in a
    // row and struck from all its empty cells, bit 5 stays unset here. This expects each house to
    // have room for all the values.
    for (const House& house : _houses) {
        Mask reachable = 0;
        for (const SudokuLogic::Tile& cell : house.cells) {
            reachable |= Candidates(cell.x, cell.y);
            if (Value(cell.x, cell.y) != 0) {
                reachable |= Bit(Value(cell.x, cell.y));
            }
        }
        for (int32_t v = 1; v <= _maxValue; ++v) {
            if ((reachable & Bit(v)) == 0) {
                return true;
            }
        }
    }
    return false;
}

Board CandidateGrid::Values() const {
    Board board(_width, _height, 0);
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            board(x, y) = Value(x, y);
        }
    }
    return board;
}

int32_t CandidateGrid::Count(Mask mask) {
    return std::popcount(mask);
}

std::vector<int32_t> CandidateGrid::ValuesOf(Mask mask) {
    std::vector<int32_t> values;
    // Being static, it cannot know _maxValue, so it tries each usable bit of the Mask; binary
    // 10010 gives 1 and 4.
    for (int32_t v = 1; v < 16; ++v) {
        if ((mask & Bit(v)) != 0) {
            values.push_back(v);
        }
    }
    return values;
}
