// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/CandidateBoard.h"

#include <bit>
#include <cassert>

namespace {

// std::popcount becomes a library call where the target has no popcount
// instruction; candidate masks are small, and this stays inline everywhere.
int CountBits(uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    return static_cast<int>((((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

}  // namespace

CandidateBoard::CandidateBoard(const SudokuLogic& logic)
    : _width(logic.Width()),
      _height(logic.Height()),
      _maxValue(logic.MaxValue()),
      _all(((1u << (_maxValue + 1)) - 1) & ~1u) {
    assert(_maxValue >= 1 && _maxValue <= MAX_VALUES);
    assert(_width * _height == logic.TileCount());
    const int32_t boxesAcross = _width / logic.BoxWidth();
    const int32_t boxCount = boxesAcross * (_height / logic.BoxHeight());
    _cells.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    _values.assign(_cells.size(), 0);
    for (int32_t rank = 0; rank < CellCount(); ++rank) {
        const int32_t x = rank % _width;
        const int32_t y = rank / _width;
        Cell& cell = _cells[rank];
        cell.row = static_cast<uint8_t>(y);
        cell.column = static_cast<uint8_t>(x);
        if (logic.TestsBoxes()) {
            const int32_t box = y / logic.BoxHeight() * boxesAcross + x / logic.BoxWidth();
            cell.boxRead = static_cast<uint8_t>(box);
            cell.boxWrite = static_cast<uint8_t>(box);
        } else {
            cell.boxRead = 0;
            cell.boxWrite = 1;
        }
    }
    _rows.assign(static_cast<size_t>(_height), 0);
    _columns.assign(static_cast<size_t>(_width), 0);
    _boxes.assign(static_cast<size_t>(logic.TestsBoxes() ? boxCount : 2), 0);

    for (int32_t y = 0; y < _height; ++y) {
        Group& row = _groups.emplace_back(Group{&_rows[y], {}});
        for (int32_t x = 0; x < _width; ++x) {
            row.ranks.push_back(y * _width + x);
        }
    }
    for (int32_t x = 0; x < _width; ++x) {
        Group& column = _groups.emplace_back(Group{&_columns[x], {}});
        for (int32_t y = 0; y < _height; ++y) {
            column.ranks.push_back(y * _width + x);
        }
    }
    if (logic.TestsBoxes()) {
        for (int32_t box = 0; box < boxCount; ++box) {
            Group& group = _groups.emplace_back(Group{&_boxes[box], {}});
            for (int32_t rank = 0; rank < CellCount(); ++rank) {
                if (_cells[rank].boxRead == box) {
                    group.ranks.push_back(rank);
                }
            }
        }
    }
}

CandidateBoard::CandidateBoard(const SudokuLogic& logic, const Board& board)
    : CandidateBoard(logic) {
    assert(board.Width() == _width && board.Height() == _height);
    for (int32_t rank = 0; rank < CellCount(); ++rank) {
        const int32_t value = board(rank % _width, rank / _width);
        if (value >= 1 && value <= _maxValue) {
            // Givens may repeat a value in a group; the bits just stay set,
            // and givens are never cleared by the searches.
            Place(rank, value);
        } else {
            _values[rank] = value;
        }
    }
}

void CandidateBoard::CollectEmpty() {
    _empty.clear();
    for (int32_t rank = 0; rank < CellCount(); ++rank) {
        if (_values[rank] == 0) {
            _empty.push_back(rank);
        }
    }
}

int32_t CandidateBoard::CountSolutions(int32_t limit, std::vector<int32_t>* first) {
    if (limit <= 0) {
        return 0;
    }
    CollectEmpty();
    _stepsLeft = _stepBudget;
    const int32_t found = CountFewestFirst(limit, first);
    if (found >= 0) {
        return found;
    }
    if (first != nullptr) {
        first->clear();
    }
    return CountInRankOrder(0, limit, first);
}

// In a group whose empty cells are as many as the values it lacks, every
// lacking value must go into one of those cells (they take distinct values,
// all among the lacking ones). So a lacking value that fits only one of them
// is forced there, and one that fits none, or a group lacking fewer values
// than it has empty cells, ends the search. On a regular board every group
// is like that; givens outside 1..MaxValue or repeated make a group lack more
// values than it has cells, and then it proves nothing.
CandidateBoard::Forced CandidateBoard::FindForcedPlacement(int32_t& rank, int32_t& value) const {
    for (const Group& group : _groups) {
        uint32_t once = 0;
        uint32_t twice = 0;
        int empty = 0;
        for (int32_t cell : group.ranks) {
            if (_values[cell] == 0) {
                const uint32_t candidates = Candidates(cell);
                twice |= once & candidates;
                once |= candidates;
                ++empty;
            }
        }
        if (empty == 0) {
            continue;
        }
        const uint32_t lacking = _all & ~*group.mask;
        const int lackingCount = CountBits(lacking);
        if (lackingCount < empty) {
            return Forced::DEAD_END;
        }
        if (lackingCount > empty) {
            continue;
        }
        if (once != lacking) {
            return Forced::DEAD_END;
        }
        const uint32_t single = once & ~twice;
        if (single != 0) {
            value = std::countr_zero(single);
            for (int32_t cell : group.ranks) {
                if (_values[cell] == 0 && (Candidates(cell) & (1u << value)) != 0) {
                    rank = cell;
                    return Forced::PLACEMENT;
                }
            }
        }
    }
    return Forced::NOTHING;
}

// The count does not depend on the order in which cells are filled: this
// search fills forced cells first, then the cell with the fewest candidates,
// which keeps it small.
int32_t CandidateBoard::CountFewestFirst(int32_t limit, std::vector<int32_t>* first) {
    if (--_stepsLeft < 0) {
        return -1;
    }
    int32_t best = -1;
    uint32_t bestCandidates = 0;
    int bestCount = MAX_VALUES + 1;
    for (int32_t rank : _empty) {
        if (_values[rank] != 0) {
            continue;
        }
        const uint32_t candidates = Candidates(rank);
        const int count = CountBits(candidates);
        if (count < bestCount) {
            if (count == 0) {
                return 0;
            }
            best = rank;
            bestCandidates = candidates;
            bestCount = count;
            if (count == 1) {
                break;
            }
        }
    }
    if (best < 0) {
        if (first != nullptr && first->empty()) {
            *first = _values;
        }
        return 1;
    }
    if (bestCount > 1) {
        int32_t rank = 0;
        int32_t value = 0;
        switch (FindForcedPlacement(rank, value)) {
            case Forced::DEAD_END:
                return 0;
            case Forced::PLACEMENT:
                best = rank;
                bestCandidates = 1u << value;
                break;
            case Forced::NOTHING:
                break;
        }
    }
    int32_t found = 0;
    while (bestCandidates != 0 && found < limit) {
        const int32_t value = std::countr_zero(bestCandidates);
        bestCandidates &= bestCandidates - 1;
        Place(best, value);
        const int32_t below = CountFewestFirst(limit - found, first);
        Clear(best);
        if (below < 0) {
            return -1;
        }
        found += below;
    }
    return found;
}

// The plain search's order, values ascending, but a value is only followed
// when every empty cell after it keeps a candidate: it skips the plain
// search's dead subtrees and meets the same solutions in the same order.
int32_t CandidateBoard::CountInRankOrder(size_t index, int32_t limit, std::vector<int32_t>* first) {
    if (index == _empty.size()) {
        if (first != nullptr && first->empty()) {
            *first = _values;
        }
        return 1;
    }
    const int32_t rank = _empty[index];
    uint32_t candidates = Candidates(rank);
    int32_t found = 0;
    while (candidates != 0 && found < limit) {
        const int32_t value = std::countr_zero(candidates);
        candidates &= candidates - 1;
        Place(rank, value);
        bool open = true;
        for (size_t later = index + 1; later < _empty.size() && open; ++later) {
            open = Candidates(_empty[later]) != 0;
        }
        if (open) {
            found += CountInRankOrder(index + 1, limit - found, first);
        }
        Clear(rank);
    }
    return found;
}

bool CandidateBoard::FillFirstSolution() {
    _stepsLeft = _stepBudget;
    const int32_t filled = FillFirstFewestFirst();
    if (filled >= 0) {
        return filled == 1;
    }
    CollectEmpty();
    std::vector<int32_t> first;
    if (CountInRankOrder(0, 1, &first) == 0) {
        return false;
    }
    for (int32_t rank : _empty) {
        Place(rank, first[rank]);
    }
    return true;
}

// Walks the cells in rank order and keeps, at each empty cell, the smallest
// value with which the rest can still be completed: that is exactly the
// filling a rank-order search with ascending values reaches first, found
// without walking through its dead ends. Answers 1 when filled, 0 when there
// is no solution and -1 when out of steps; the board is as before unless 1.
int32_t CandidateBoard::FillFirstFewestFirst() {
    std::vector<int32_t> placed;
    const auto undo = [&](int32_t answer) {
        for (int32_t rank : placed) {
            Clear(rank);
        }
        return answer;
    };
    for (int32_t rank = 0; rank < CellCount(); ++rank) {
        if (_values[rank] != 0) {
            continue;
        }
        uint32_t candidates = Candidates(rank);
        bool kept = false;
        while (candidates != 0 && !kept) {
            const int32_t value = std::countr_zero(candidates);
            candidates &= candidates - 1;
            Place(rank, value);
            CollectEmpty();
            const int32_t found = CountFewestFirst(1, nullptr);
            if (found < 0) {
                Clear(rank);
                return undo(-1);
            }
            kept = found == 1;
            if (!kept) {
                Clear(rank);
            }
        }
        if (!kept) {
            return undo(0);
        }
        placed.push_back(rank);
    }
    return 1;
}

Board CandidateBoard::ToBoard() const {
    return ToBoard(_values);
}

Board CandidateBoard::ToBoard(const std::vector<int32_t>& values) const {
    Board board(_width, _height);
    for (int32_t rank = 0; rank < CellCount(); ++rank) {
        board(rank % _width, rank / _width) = values[rank];
    }
    return board;
}
