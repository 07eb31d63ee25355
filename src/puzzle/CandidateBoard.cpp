#include "puzzle/CandidateBoard.h"

#include <bit>
#include <cassert>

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

int32_t CandidateBoard::CountSolutions(int32_t limit, std::vector<int32_t>* first) {
    _empty.clear();
    for (int32_t rank = 0; rank < CellCount(); ++rank) {
        if (_values[rank] == 0) {
            _empty.push_back(rank);
        }
    }
    return limit > 0 ? Count(limit, first) : 0;
}

// Branches on the empty cell with the fewest candidates: the count does not
// depend on the order in which cells are filled, and this order keeps the
// search tiny.
int32_t CandidateBoard::Count(int32_t limit, std::vector<int32_t>* first) {
    int32_t best = -1;
    uint32_t bestCandidates = 0;
    int bestCount = MAX_VALUES + 1;
    for (int32_t rank : _empty) {
        if (_values[rank] != 0) {
            continue;
        }
        const uint32_t candidates = Candidates(rank);
        const int count = std::popcount(candidates);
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
        found += Count(limit - found, first);
        Clear(best);
    }
    return found;
}

// Walks the cells in rank order and keeps, at each empty cell, the smallest
// value with which the rest can still be completed: that is exactly the
// filling a rank-order search with ascending values reaches first, found
// without walking through its dead ends.
bool CandidateBoard::FillFirstSolution() {
    for (int32_t rank = 0; rank < CellCount(); ++rank) {
        if (_values[rank] != 0) {
            continue;
        }
        uint32_t candidates = Candidates(rank);
        bool placed = false;
        while (candidates != 0 && !placed) {
            const int32_t value = std::countr_zero(candidates);
            candidates &= candidates - 1;
            Place(rank, value);
            placed = CountSolutions(1) == 1;
            if (!placed) {
                Clear(rank);
            }
        }
        if (!placed) {
            return false;
        }
    }
    return true;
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
