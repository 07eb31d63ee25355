// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/SudokuGenerator.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/Random.h"
#include "puzzle/BandBoard.h"
#include "puzzle/CandidateBoard.h"

namespace {

constexpr int32_t PLUCK_ATTEMPTS = 100;

// Randomised backtracking over the cells in rank order. Every visit of a cell,
// revisits after backtracking included, draws one float per value (values
// ascending) and tries the values in the order of their draws, equal draws
// in ascending value order. Seeded runs rely on this exact sequence of draws.
bool Fill(CandidateBoard& board, platform::Random& random, int32_t rank) {
    if (rank >= board.CellCount()) {
        return true;
    }
    const int32_t maxValue = board.MaxValue();
    std::array<float, CandidateBoard::MAX_VALUES> draws{};
    std::array<int32_t, CandidateBoard::MAX_VALUES> order{};
    for (int32_t i = 0; i < maxValue; ++i) {
        draws[i] = random.Value();
        // A stable insertion: a later value goes after every equal draw.
        int32_t j = i;
        while (j > 0 && draws[order[j - 1] - 1] > draws[i]) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = i + 1;
    }
    const uint32_t candidates = board.Candidates(rank);
    for (int32_t i = 0; i < maxValue; ++i) {
        const int32_t value = order[i];
        if ((candidates & (1u << value)) == 0) {
            continue;
        }
        board.Place(rank, value);
        if (Fill(board, random, rank + 1)) {
            return true;
        }
        board.Clear(rank);
    }
    return false;
}

// Whether some filling of the empty cells puts at rank a value other than
// value.
bool SolvableWithout(CandidateBoard& board, int32_t rank, int32_t value) {
    uint32_t others = board.Candidates(rank) & ~(1u << value);
    while (others != 0) {
        const int32_t other = std::countr_zero(others);
        others &= others - 1;
        board.Place(rank, other);
        const bool solvable = board.CountSolutions(1) > 0;
        board.Clear(rank);
        if (solvable) {
            return true;
        }
    }
    return false;
}

// The test of TryPluckTwoPoints below, on the 9x9 search: it narrows the
// cells instead of trying each other value in turn.
bool UniqueWithout(const CandidateBoard& board, int32_t rank1, int32_t rank2) {
    BandBoard::Cells cells;
    std::copy(board.Values().begin(), board.Values().end(), cells.begin());
    const int32_t value1 = cells[rank1];
    const int32_t value2 = cells[rank2];
    cells[rank1] = 0;
    cells[rank2] = 0;
    BandBoard first(cells);
    BandBoard second = first;
    first.Exclude(rank1, value1);
    if (first.CountSolutions(1) > 0) {
        return false;
    }
    if (rank2 == rank1) {
        return true;
    }
    second.Fix(rank1, value1);
    second.Exclude(rank2, value2);
    return second.CountSolutions(1) == 0;
}

// Empties both cells (one when they are the same), keeping the change only
// when the solution stays unique.
//
// The board before the removal has exactly one solution, the full grid it
// was cut from. A second solution after the removal would solve the earlier
// board too unless it differs from the grid in one of the two cells, so it
// is enough to look for a solution with another value in the first cell, or
// with the first cell as before and another value in the second. Such
// searches end far sooner than counting to two.
bool TryPluckTwoPoints(CandidateBoard& board, bool onBands, int32_t rank1, int32_t rank2) {
    if (onBands) {
        if (UniqueWithout(board, rank1, rank2)) {
            board.Clear(rank1);
            board.Clear(rank2);
            return true;
        }
        return false;
    }
    const int32_t value1 = board.Value(rank1);
    const int32_t value2 = board.Value(rank2);
    board.Clear(rank1);
    board.Clear(rank2);
    bool unique = !SolvableWithout(board, rank1, value1);
    if (unique && rank2 != rank1) {
        board.Place(rank1, value1);
        unique = !SolvableWithout(board, rank2, value2);
        board.Clear(rank1);
    }
    if (unique) {
        return true;
    }
    board.Place(rank1, value1);
    board.Place(rank2, value2);
    return false;
}

// Removes up to cluelessCount cells in pairs mirrored through the centre.
// Each of the at most 100 attempts draws x then y until it hits a filled
// cell; the redraws are not attempts.
void Pluck(const SudokuLogic& logic, CandidateBoard& board, platform::Random& random,
           int32_t cluelessCount) {
    if (cluelessCount < 2) {
        return;
    }
    int32_t pairs = cluelessCount / 2;
    const int32_t width = logic.Width();
    const int32_t height = logic.Height();
    const bool onBands = BandBoard::Fits(logic);
    for (int32_t attempt = 0; attempt < PLUCK_ATTEMPTS && pairs > 0; ++attempt) {
        int32_t x = 0;
        int32_t y = 0;
        do {
            x = random.Range(0, width);
            y = random.Range(0, height);
        } while (board.Value(y * width + x) == 0);
        int32_t x2 = 0;
        int32_t y2 = 0;
        logic.PointSymmetrical(x, y, x2, y2);
        if (TryPluckTwoPoints(board, onBands, y * width + x, y2 * width + x2)) {
            --pairs;
        }
    }
}

// The clue count aimed at, in single precision as the tables of the modes
// were worked out; truncated toward zero. Far-out difficulties saturate
// instead of overflowing the conversion.
int32_t TargetClues(const SudokuLogic& logic, float difficulty) {
    const float target = static_cast<float>(logic.MaxClue()) +
                         static_cast<float>(logic.MinClue() - logic.MaxClue()) * difficulty;
    constexpr float LIMIT = 1e9f;
    if (!(target > -LIMIT)) {
        return static_cast<int32_t>(-LIMIT);
    }
    return static_cast<int32_t>(std::min(target, LIMIT));
}

}  // namespace

Board SudokuGenerator::GenerateBoard(const SudokuLogic& logic, float difficulty) {
    platform::Random& random = platform::Random::Shared();
    const int32_t clues = TargetClues(logic, difficulty);
    CandidateBoard board(logic);
    Fill(board, random, 0);
    Pluck(logic, board, random, logic.TileCount() - clues);
    return board.ToBoard();
}
