// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/BandBoard.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

constexpr uint32_t ALL_CELLS = (1u << 27) - 1;
constexpr uint32_t ROW = 0x1FFu;       // row 0 of a band
constexpr uint32_t BOX = 0x1C0E07u;    // box 0 of a band
constexpr uint32_t COLUMN = 0x40201u;  // column 0 of a band
constexpr int32_t NEXT_BAND[3][2] = {{1, 2}, {0, 2}, {0, 1}};
// The first cell of every three-cell segment (a row of a box) of a band.
constexpr uint32_t SEGMENTS = 0x1249249u;

struct Peers {
    uint32_t inBand;  // row, box and column within the cell's band, itself included
    uint32_t column;  // the column, in the other bands
};

constexpr std::array<Peers, 27> MakePeers() {
    std::array<Peers, 27> peers{};
    for (int32_t bit = 0; bit < 27; ++bit) {
        const int32_t row = bit / 9;
        const int32_t column = bit % 9;
        peers[bit].column = COLUMN << column;
        peers[bit].inBand = (ROW << (9 * row)) | (BOX << (3 * (column / 3))) | peers[bit].column;
    }
    return peers;
}

constexpr std::array<Peers, 27> PEERS = MakePeers();

// std::popcount becomes a library call where the target has no popcount
// instruction; this stays inline, and takes two bands in one word.
constexpr int32_t CountBits(uint64_t bits) {
    bits = bits - ((bits >> 1) & 0x5555555555555555u);
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    return static_cast<int32_t>(
        (((bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu) * 0x0101010101010101u) >> 56);
}

}  // namespace

bool BandBoard::Fits(const SudokuLogic& logic) {
    return logic.Width() == 9 && logic.Height() == 9 && logic.BoxWidth() == 3 &&
           logic.BoxHeight() == 3 && logic.MaxValue() == 9 && logic.TestsBoxes();
}

BandBoard::BandBoard(const Board& board) {
    assert(board.Width() == 9 && board.Height() == 9);
    Cells values;
    for (int32_t rank = 0; rank < CELLS; ++rank) {
        values[rank] = board(rank % 9, rank / 9);
    }
    Load(values);
}

BandBoard::BandBoard(const Cells& values) {
    Load(values);
}

void BandBoard::Load(const Cells& values) {
    _givens = values;
    for (auto& digit : _start.candidates) {
        for (uint32_t& band : digit) {
            band = ALL_CELLS;
        }
    }
    for (uint32_t& band : _start.empty) {
        band = ALL_CELLS;
    }
    for (auto& digit : _start.checked) {
        for (uint32_t& band : digit) {
            band = ~0u;
        }
    }
    for (int32_t rank = 0; rank < CELLS; ++rank) {
        const int32_t value = values[rank];
        if (value == 0) {
            continue;
        }
        const int32_t band = rank / 27;
        const int32_t bit = rank % 27;
        const uint32_t mask = 1u << bit;
        if (value >= 1 && value <= 9) {
            // A given that repeats one around it still takes the value from
            // its other neighbours.
            if ((_start.candidates[value - 1][band] & mask) == 0) {
                _regular = false;
            }
            Place(_start, value - 1, band, bit);
        } else {
            // Filled, but blocks nothing.
            _regular = false;
            for (auto& digit : _start.candidates) {
                digit[band] &= ~mask;
            }
            _start.empty[band] &= ~mask;
        }
    }
}

void BandBoard::Exclude(int32_t rank, int32_t value) {
    const int32_t band = rank / 27;
    const uint32_t mask = 1u << (rank % 27);
    if (value >= 1 && value <= 9 && (_start.empty[band] & mask) != 0) {
        _start.candidates[value - 1][band] &= ~mask;
    }
}

void BandBoard::Fix(int32_t rank, int32_t value) {
    const int32_t band = rank / 27;
    const int32_t bit = rank % 27;
    const uint32_t mask = 1u << bit;
    if (value < 1 || value > 9 || (_start.empty[band] & mask) == 0) {
        return;
    }
    if ((_start.candidates[value - 1][band] & mask) == 0) {
        _dead = true;
        return;
    }
    Place(_start, value - 1, band, bit);
}

[[gnu::always_inline]] inline void BandBoard::Place(State& state, int32_t digit, int32_t band,
                                                    int32_t bit) {
    const uint32_t mask = 1u << bit;
    for (auto& other : state.candidates) {
        other[band] &= ~mask;
    }
    const Peers& peers = PEERS[bit];
    uint32_t* const cells = state.candidates[digit];
    cells[band] = (cells[band] & ~peers.inBand) | mask;
    cells[NEXT_BAND[band][0]] &= ~peers.column;
    cells[NEXT_BAND[band][1]] &= ~peers.column;
    state.empty[band] &= ~mask;
}

// Fills every cell that has only one value left and, on a regular board,
// every value that has only one cell left in a row, box or column, and
// takes away the candidates that locked candidates rule out, until nothing
// more follows. False when an empty cell has no value left, or a group has
// no cell left for a value it lacks: the board cannot be completed.
//
// These placements follow from the cells already filled: every solution
// below them has them too. So they prune the search but leave the set of
// solutions, and the order in which a rank-order search meets them, as it
// was.
//
// Naked singles come first, to a fixpoint: they are the cheapest. Each
// value is then looked at only when its cells changed since its last look,
// which the state keeps: after a branch most values are as they were at the
// fixpoint above it.
bool BandBoard::Propagate(State& state) const {
    for (;;) {
        bool placed = false;
        for (int32_t band = 0; band < 3; ++band) {
            const uint32_t empty = state.empty[band];
            if (empty == 0) {
                continue;
            }
            uint32_t once = 0;
            uint32_t twice = 0;
            for (const auto& digit : state.candidates) {
                twice |= once & digit[band];
                once |= digit[band];
            }
            if ((empty & ~once) != 0) {
                return false;
            }
            uint32_t singles = empty & ~twice;
            if (singles == 0) {
                continue;
            }
            // The value of a cell with one value, bit by bit: plane k holds
            // the cells that can take a value whose index has bit k set.
            const auto& c = state.candidates;
            const uint32_t planes[4] = {c[1][band] | c[3][band] | c[5][band] | c[7][band],
                                        c[2][band] | c[3][band] | c[6][band] | c[7][band],
                                        c[4][band] | c[5][band] | c[6][band] | c[7][band],
                                        c[8][band]};
            while (singles != 0) {
                const int32_t bit = std::countr_zero(singles);
                singles &= singles - 1;
                const int32_t digit = static_cast<int32_t>(
                    ((planes[0] >> bit) & 1u) | (((planes[1] >> bit) & 1u) << 1) |
                    (((planes[2] >> bit) & 1u) << 2) | (((planes[3] >> bit) & 1u) << 3));
                // An earlier single of this pass took its last value.
                if ((state.candidates[digit][band] & (1u << bit)) == 0) {
                    return false;
                }
                Place(state, digit, band, bit);
                placed = true;
            }
        }
        if (placed) {
            continue;
        }
        if (!_regular) {
            return true;
        }
        // What a look finds depends on the value's cells alone: unchanged
        // since its last look, a value has nothing new to give. The values
        // to look at are gathered first, without a branch for each.
        uint32_t changed = 0;
        for (int32_t digit = 0; digit < 9; ++digit) {
            const uint32_t* const cells = state.candidates[digit];
            const uint32_t* const seen = state.checked[digit];
            const uint32_t differs =
                (cells[0] ^ seen[0]) | (cells[1] ^ seen[1]) | (cells[2] ^ seen[2]);
            changed |= static_cast<uint32_t>(differs != 0) << digit;
        }
        bool progress = false;
        for (; changed != 0; changed &= changed - 1) {
            const int32_t digit = std::countr_zero(changed);
            std::copy_n(state.candidates[digit], 3, state.checked[digit]);
            const Look look = LookAtValue(state, digit);
            if (look == Look::BROKEN) {
                return false;
            }
            progress |= look != Look::NOTHING;
        }
        if (!progress) {
            return true;
        }
    }
}

namespace {

// One value's cells in a band hold it exactly once in each of the three
// rows and once in each of the three boxes: one of the six ways to pick a
// row segment (the three cells a row shares with a box) per row, no two in
// the same box. The same holds for a stack of boxes, with columns for rows
// and bands for boxes. So the segments that still have a cell, nine bits
// (bit 3 * box + row), tell which segments some way can use (the others
// lose the value: the locked candidates of rows, columns and boxes) and
// which every way uses (a lone cell there must take the value: the hidden
// singles of rows, columns and boxes). No way at all: the board is broken.
//
// This needs every solution to hold each value once in every group, which a
// regular board gives. A filled cell keeps its own value's bit, so its
// segment is the only one of its row and box: needed, and nothing new,
// since the cell is not empty.
struct Ways {
    uint32_t usable;
    uint32_t needed;
};

constexpr Ways SegmentWays(uint32_t segments) {
    constexpr int32_t ORDERS[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                      {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    uint32_t usable = 0;
    uint32_t needed = 0x1FF;
    for (const auto& order : ORDERS) {
        uint32_t way = 0;
        for (int32_t row = 0; row < 3; ++row) {
            way |= 1u << (3 * order[row] + row);
        }
        if ((way & ~segments) == 0) {
            usable |= way;
            needed &= way;
        }
    }
    return {usable, usable == 0 ? 0 : needed};
}

// The nine row segments of a band, bit 3 * box + row.
constexpr uint32_t RowSegments(uint32_t bits) {
    const uint32_t first = (bits | (bits >> 1) | (bits >> 2)) & SEGMENTS;
    return (first & 0x49u) | ((first >> 8) & 0x92u) | ((first >> 16) & 0x124u);
}

// By the row segments of a band, the cells of the usable and the needed
// ones.
constexpr std::array<Ways, 512> MakeBandWays() {
    std::array<Ways, 512> ways{};
    const auto cells = [](uint32_t segments) {
        const uint32_t first =
            (segments & 0x49u) | ((segments & 0x92u) << 8) | ((segments & 0x124u) << 16);
        return first * 7u;
    };
    for (uint32_t segments = 0; segments < 512; ++segments) {
        const Ways way = SegmentWays(segments);
        ways[segments] = {cells(way.usable), cells(way.needed)};
    }
    return ways;
}

// By the columns of a stack that each band still has the value in (bit
// 3 * band + column within the stack), the usable and the needed ones, bit
// 9 * band + column within the stack: shifted to the stack, one word holds
// the columns of all three bands.
constexpr std::array<Ways, 512> MakeStackWays() {
    std::array<Ways, 512> ways{};
    const auto spread = [](uint32_t segments) {
        return (segments & 7u) | ((segments & 0x38u) << 6) | ((segments & 0x1C0u) << 12);
    };
    for (uint32_t segments = 0; segments < 512; ++segments) {
        const Ways way = SegmentWays(segments);
        ways[segments] = {spread(way.usable), spread(way.needed)};
    }
    return ways;
}

constexpr std::array<Ways, 512> BAND_WAYS = MakeBandWays();
constexpr std::array<Ways, 512> STACK_WAYS = MakeStackWays();

// The cells of a band that are alone in their row segment, or in their
// column within the band.
constexpr uint32_t AloneInRowSegment(uint32_t bits) {
    constexpr uint32_t FIRST = SEGMENTS;
    constexpr uint32_t MIDDLE = SEGMENTS << 1;
    constexpr uint32_t LAST = SEGMENTS << 2;
    const uint32_t others = ((bits >> 1) & (FIRST | MIDDLE)) | ((bits >> 2) & FIRST) |
                            ((bits << 1) & (MIDDLE | LAST)) | ((bits << 2) & LAST);
    return bits & ~others;
}

constexpr uint32_t AloneInColumn(uint32_t bits) {
    const uint32_t r0 = bits & ROW;
    const uint32_t r1 = (bits >> 9) & ROW;
    const uint32_t r2 = bits >> 18;
    return (r0 & ~(r1 | r2)) | ((r1 & ~(r0 | r2)) << 9) | ((r2 & ~(r0 | r1)) << 18);
}

}  // namespace

// The locked candidates and hidden singles of one value, from WAYS over
// each band and each stack.
BandBoard::Look BandBoard::LookAtValue(State& state, int32_t digit) {
    uint32_t* const cells = state.candidates[digit];
    if (((cells[0] & state.empty[0]) | (cells[1] & state.empty[1]) | (cells[2] & state.empty[2])) ==
        0) {
        // Placed everywhere already.
        return Look::NOTHING;
    }
    uint32_t bits[3];
    uint32_t found[3];
    // Bit 9 * band + column: the columns in which each band still has it.
    uint32_t columns = 0;
    // One branch for the six ways to break, which seldom happens.
    bool usable = true;
    for (int32_t band = 0; band < 3; ++band) {
        const Ways& ways = BAND_WAYS[RowSegments(cells[band])];
        usable &= ways.usable != 0;
        bits[band] = cells[band] & ways.usable;
        found[band] = AloneInRowSegment(bits[band]) & ways.needed;
        columns |= ((bits[band] | (bits[band] >> 9) | (bits[band] >> 18)) & ROW) << (9 * band);
    }
    uint32_t usableColumns = 0;
    uint32_t neededColumns = 0;
    for (int32_t stack = 0; stack < 3; ++stack) {
        const int32_t shift = 3 * stack;
        const uint32_t here = columns >> shift;
        const Ways& ways =
            STACK_WAYS[(here & 7u) | ((here >> 6) & 0x38u) | ((here >> 12) & 0x1C0u)];
        usable &= ways.usable != 0;
        usableColumns |= ways.usable << shift;
        neededColumns |= ways.needed << shift;
    }
    if (!usable) {
        return Look::BROKEN;
    }
    uint32_t narrowed = 0;
    uint32_t open = 0;
    for (int32_t band = 0; band < 3; ++band) {
        found[band] |= AloneInColumn(bits[band]) & (((neededColumns >> (9 * band)) & ROW) * COLUMN);
        found[band] &= state.empty[band];
        open |= found[band];
        bits[band] &= ((usableColumns >> (9 * band)) & ROW) * COLUMN;
        narrowed |= bits[band] ^ cells[band];
        cells[band] = bits[band];
    }
    if (open == 0) {
        return narrowed != 0 ? Look::NARROWED : Look::NOTHING;
    }
    for (int32_t band = 0; band < 3; ++band) {
        for (uint32_t cell = found[band]; cell != 0; cell &= cell - 1) {
            const int32_t bit = std::countr_zero(cell);
            // An earlier placement of this look may have taken the value
            // from the cell; the next look sees what that means.
            if ((cells[band] & (1u << bit)) != 0) {
                Place(state, digit, band, bit);
            }
        }
    }
    return Look::PLACED;
}

void BandBoard::Record(const State& state, Cells& out) const {
    for (int32_t rank = 0; rank < CELLS; ++rank) {
        if (_givens[rank] != 0) {
            out[rank] = _givens[rank];
            continue;
        }
        const uint32_t mask = 1u << (rank % 27);
        int32_t digit = 0;
        while (digit < 8 && (state.candidates[digit][rank / 27] & mask) == 0) {
            ++digit;
        }
        out[rank] = digit + 1;
    }
}

int32_t BandBoard::CountSolutions(int32_t limit, Cells* first) {
    if (limit <= 0 || _dead) {
        return 0;
    }
    _stepsLeft = _stepBudget;
    State state = _start;
    const int32_t found = CountFewestFirst(state, limit, first);
    if (found >= 0) {
        return found;
    }
    return CountInRankOrder(limit, first);
}

int32_t BandBoard::CountInRankOrder(int32_t limit, Cells* first) {
    if (limit <= 0 || _dead) {
        return 0;
    }
    State state = _start;
    return CountRankOrder(state, limit, first);
}

// The count does not depend on the order in which cells are filled: this
// search branches on a cell with two values where there is one, else on one
// with the fewest. On odd boards (spoiled givens, a contradiction that only
// the first cells reveal) it can wander far more than a search in rank
// order, so it gives up after its step budget.
int32_t BandBoard::CountFewestFirst(State& state, int32_t limit, Cells* first) {
    if (--_stepsLeft < 0) {
        return -1;
    }
    if (!Propagate(state)) {
        return 0;
    }
    int32_t bestBand = -1;
    int32_t bestBit = 0;
    if (!ChooseBranch(state, bestBand, bestBit)) {
        if (first != nullptr) {
            Record(state, *first);
        } else if (_earliest != nullptr) {
            Cells other;
            Record(state, other);
            // Arrays compare in rank order, values ascending.
            *_earliest = std::min(*_earliest, other);
        }
        return 1;
    }
    const uint32_t mask = 1u << bestBit;
    int32_t found = 0;
    for (int32_t digit = 0; digit < 9 && found < limit; ++digit) {
        if ((state.candidates[digit][bestBand] & mask) == 0) {
            continue;
        }
        State next = state;
        Place(next, digit, bestBand, bestBit);
        const int32_t below = CountFewestFirst(next, limit - found, found == 0 ? first : nullptr);
        if (below < 0) {
            return -1;
        }
        found += below;
    }
    return found;
}

// The cell to branch on: one with two values where there is one, else one
// with the fewest. Of the cells with two values, the one whose two values
// take the most candidates from the empty cells around it: each branch
// then leaves the most to propagation, and a wrong one runs into a
// contradiction soonest. On the hard set this takes a sixth fewer nodes
// than preferring the values with the fewest open cells left, and far
// fewer than the first such cell. False when no cell is empty.
bool BandBoard::ChooseBranch(const State& state, int32_t& bestBand, int32_t& bestBit) {
    uint32_t pairs[3];
    uint32_t anyPairs = 0;
    uint32_t anyEmpty = 0;
    for (int32_t band = 0; band < 3; ++band) {
        uint32_t once = 0;
        uint32_t twice = 0;
        uint32_t thrice = 0;
        for (const auto& digit : state.candidates) {
            thrice |= twice & digit[band];
            twice |= once & digit[band];
            once |= digit[band];
        }
        // After propagation every empty cell has two values or more.
        pairs[band] = state.empty[band] & ~thrice;
        anyPairs |= pairs[band];
        anyEmpty |= state.empty[band];
    }
    if (anyEmpty == 0) {
        return false;
    }
    if (anyPairs != 0) {
        int32_t bestScore = -1;
        for (int32_t band = 0; band < 3; ++band) {
            const int32_t above = NEXT_BAND[band][0];
            const int32_t below = NEXT_BAND[band][1];
            for (uint32_t cells = pairs[band]; cells != 0; cells &= cells - 1) {
                const int32_t bit = std::countr_zero(cells);
                const int32_t column = bit % 9;
                const Peers& peers = PEERS[bit];
                // Its two values, without a branch for each value it lacks.
                uint32_t values = 0;
                for (int32_t digit = 0; digit < 9; ++digit) {
                    values |= ((state.candidates[digit][band] >> bit) & 1u) << digit;
                }
                int32_t score = 0;
                for (int32_t i = 0; i < 2; ++i) {
                    const uint32_t* const digit = state.candidates[std::countr_zero(values)];
                    values &= values - 1;
                    // The empty peers that lose the value: in the band, and
                    // the column's three cells in each other band side by
                    // side above the band's 27 bits.
                    const uint32_t beside =
                        ((digit[above] & state.empty[above] & peers.column) >> column) |
                        (((digit[below] & state.empty[below] & peers.column) >> column) << 1);
                    score += CountBits((digit[band] & state.empty[band] & peers.inBand) |
                                       (static_cast<uint64_t>(beside) << 27));
                }
                if (score > bestScore) {
                    bestScore = score;
                    bestBand = band;
                    bestBit = bit;
                }
            }
        }
        return true;
    }
    int32_t bestCount = 10;
    for (int32_t band = 0; band < 3; ++band) {
        for (uint32_t cells = state.empty[band]; cells != 0; cells &= cells - 1) {
            const int32_t bit = std::countr_zero(cells);
            int32_t count = 0;
            for (const auto& digit : state.candidates) {
                count += static_cast<int32_t>((digit[band] >> bit) & 1u);
            }
            if (count < bestCount) {
                bestBand = band;
                bestBit = bit;
                bestCount = count;
            }
        }
    }
    return true;
}

// Branches on the first empty cell in rank order, values ascending, so the
// solutions come in the plain search's order. Every state it branches on
// gives the cells up to that rank values the plain search also tries in
// that combination, so it never takes more steps than the plain search.
int32_t BandBoard::CountRankOrder(State& state, int32_t limit, Cells* first) {
    if (!Propagate(state)) {
        return 0;
    }
    int32_t band = 0;
    while (band < 3 && state.empty[band] == 0) {
        ++band;
    }
    if (band == 3) {
        if (first != nullptr) {
            Record(state, *first);
        }
        return 1;
    }
    const int32_t bit = std::countr_zero(state.empty[band]);
    const uint32_t mask = 1u << bit;
    int32_t found = 0;
    for (int32_t digit = 0; digit < 9 && found < limit; ++digit) {
        if ((state.candidates[digit][band] & mask) == 0) {
            continue;
        }
        State next = state;
        Place(next, digit, band, bit);
        found += CountRankOrder(next, limit - found, found == 0 ? first : nullptr);
    }
    return found;
}

// Boards with many solutions (few givens) meet their first two in rank
// order within a few steps, so a short look in that order comes first: when
// it ends, it has answered both questions. Otherwise one count in any order,
// which proves a hard puzzle fastest, answers both when it meets at most one
// solution: that one is also the first in rank order. Only when it meets a
// second is the first in rank order still open; the solutions met then
// guide a descent in rank order that asks only about the values below their
// own (FirstByChecks), without counting again. Odd boards, on which the
// count in any order can wander past its budget, are left to the plain
// rank-order count.
int32_t BandBoard::CountWithFirst(int32_t limit, Cells& first) {
    if (limit <= 0 || _dead) {
        return 0;
    }
    _stepsLeft = std::min(_stepBudget, RANK_ORDER_LOOK_STEPS);
    State state = _start;
    const int32_t looked = LookInRankOrder(state, limit, &first);
    if (looked >= 0) {
        return looked;
    }
    _stepsLeft = _stepBudget;
    state = _start;
    // Of the solutions met, the earliest in rank order is the best guide.
    _earliest = &first;
    const int32_t count = CountFewestFirst(state, limit, &first);
    _earliest = nullptr;
    if (count >= 0 && count <= 1) {
        return count;
    }
    // Without hidden singles, the checks of an odd board can wander where
    // the rank-order count, which has solutions to meet, ends soon.
    if (count > 1 && _regular) {
        _stepsLeft = _stepBudget;
        state = _start;
        if (FirstByChecks(state, first) > 0) {
            return count;
        }
    }
    return CountInRankOrder(limit, &first);
}

// CountRankOrder within _stepsLeft: -1 once they run out. A dead end on the
// way to the first solution costs more (see LOOK_DEAD_END_STEPS).
int32_t BandBoard::LookInRankOrder(State& state, int32_t limit, Cells* first) {
    if (--_stepsLeft < 0) {
        return -1;
    }
    if (!Propagate(state)) {
        if (first != nullptr) {
            _stepsLeft -= LOOK_DEAD_END_STEPS;
        }
        return 0;
    }
    int32_t band = 0;
    while (band < 3 && state.empty[band] == 0) {
        ++band;
    }
    if (band == 3) {
        if (first != nullptr) {
            Record(state, *first);
        }
        return 1;
    }
    const int32_t bit = std::countr_zero(state.empty[band]);
    const uint32_t mask = 1u << bit;
    int32_t found = 0;
    for (int32_t digit = 0; digit < 9 && found < limit; ++digit) {
        if ((state.candidates[digit][band] & mask) == 0) {
            continue;
        }
        State next = state;
        Place(next, digit, band, bit);
        const int32_t below = LookInRankOrder(next, limit - found, found == 0 ? first : nullptr);
        if (below < 0) {
            return -1;
        }
        found += below;
    }
    return found;
}

bool BandBoard::MakeFirstInRankOrder(Cells& solution) {
    _stepsLeft = _stepBudget;
    State state = _start;
    return FirstByChecks(state, solution) > 0;
}

// The first solution in rank order, from any solution (witness) of a state:
// at each empty cell in rank order, only the values below the witness's need
// asking whether they lead anywhere, and the count in any order, which
// refutes a dead end far sooner than a rank-order search, answers that and
// gives the next witness. Answers 1, or -1 once _stepsLeft runs out.
int32_t BandBoard::FirstByChecks(State& state, Cells& witness) {
    for (;;) {
        // The witness extends every choice made, so there is no dead end.
        Propagate(state);
        int32_t band = 0;
        while (band < 3 && state.empty[band] == 0) {
            ++band;
        }
        if (band == 3) {
            return 1;
        }
        const int32_t bit = std::countr_zero(state.empty[band]);
        const uint32_t mask = 1u << bit;
        const int32_t known = witness[band * 27 + bit] - 1;
        int32_t chosen = known;
        for (int32_t digit = 0; digit < known; ++digit) {
            if ((state.candidates[digit][band] & mask) == 0) {
                continue;
            }
            State probe = state;
            Place(probe, digit, band, bit);
            const int32_t found = CountFewestFirst(probe, 1, &witness);
            if (found < 0) {
                return -1;
            }
            if (found > 0) {
                chosen = digit;
                break;
            }
        }
        Place(state, chosen, band, bit);
    }
}
