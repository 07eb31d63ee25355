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
    _cells.resize(static_cast<size_t>(_width * _height));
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

// The count does not depend on the order in which cells are filled, and
// taking the cell with the fewest candidates first keeps the search small.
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
