// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlainSudoku.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace plain {

// Counts the fillings of a board, tests whether there is exactly one, and generates puzzles, all
// by depth-first search over tiles numbered by rank, row by row from the top left. A tile gets a
// value first and is then tested with ValidAddition, so a dead branch is cut at once. The counting
// calls share one budget, passed by reference, while CountSolutions and SolveBoard work on a copy
// of the board. Generation fills an empty board in random order, then Pluck clears tiles in pairs
// as long as the supplied test still accepts the board.
int64_t AddNumber(const SudokuLogic& logic, Board& board, int32_t rank, bool keepSolution,
                  std::optional<Board>& solution, int64_t& budget, int64_t limit) {
    // A budget of n allows n calls and the next one throws. Filled tiles and the final leaf cost a
    // call too, so a full 4x4 board takes 17. The throw skips the clean-up below and leaves the
    // board partly filled.
    if (--budget < 0) {
        throw OutOfBudget();
    }
    if (rank >= logic.TileCount()) {
        if (keepSolution) {
            solution = board;
        } else {
            solution.reset();
        }
        return 1;
    }
    const int32_t x = rank % logic.Width();
    const int32_t y = rank / logic.Width();
    // Given tiles are passed over without a ValidAddition call; only values placed by the search
    // are tested.
    if (board(x, y) != 0) {
        return AddNumber(logic, board, rank + 1, keepSolution, solution, budget, limit);
    }
    solution.reset();
    int64_t count = 0;
    for (int32_t v = 1; v <= logic.MaxValue() && count < limit; ++v) {
        board(x, y) = v;
        if (logic.ValidAddition(board, x, y)) {
            // Each branch gets its own result because the recursive call resets the one it is
            // handed; passing solution itself would lose the first filling as soon as a later
            // branch ran.
            std::optional<Board> sub;
            // The branch may only count what is left of the limit: with a limit of 2 and one
            // filling found, it gets 1 and stops at its first.
            count += AddNumber(logic, board, rank + 1, keepSolution, sub, budget, limit - count);
            if (!solution) {
                solution = std::move(sub);
            }
        }
    }
    // Emptied again so that the caller's next value is tested against a board without leftovers
    // from this branch.
    board(x, y) = 0;
    return count;
}

int64_t CountSolutions(const SudokuLogic& logic, Board board, std::optional<Board>& solution,
                       int64_t budget) {
    return AddNumber(logic, board, 0, true, solution, budget, INT64_MAX);
}

bool SolveBoard(const SudokuLogic& logic, Board board, std::optional<Board>& solution,
                int64_t budget) {
    return CountSolutions(logic, std::move(board), solution, budget) == 1;
}

// Here the limit caps the count, not the calls. It must be at least 2 to tell one filling from
// several, as with 1 the search stops at the first and returns true.
bool SolveBoard(const SudokuLogic& logic, Board board, int64_t limit) {
    std::optional<Board> unused;
    int64_t budget = INT64_MAX;
    return AddNumber(logic, board, 0, false, unused, budget, limit) == 1;
}

namespace {

bool AddRandomNumber(const SudokuLogic& logic, Board& board, int32_t rank,
                     platform::Random& random) {
    if (rank >= logic.TileCount()) {
        return true;
    }
    const int32_t x = rank % logic.Width();
    const int32_t y = rank / logic.Width();
    std::vector<std::pair<float, int32_t>> order;
    // One draw for each value, made before any is tried, so a call uses the same number of draws
    // whichever value fits.
    for (int32_t v = 1; v <= logic.MaxValue(); ++v) {
        order.emplace_back(random.Value(), v);
    }
    // Equal draws keep ascending values, which makes the order depend on the draws alone.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [draw, v] : order) {
        board(x, y) = v;
        if (logic.ValidAddition(board, x, y) && AddRandomNumber(logic, board, rank + 1, random)) {
            return true;
        }
    }
    board(x, y) = 0;
    return false;
}

bool TryPluckTwoPoints(const SudokuLogic& logic, Board& board, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2, const UniqueTest& unique) {
    const int32_t v1 = board(x1, y1);
    const int32_t v2 = board(x2, y2);
    board(x1, y1) = 0;
    board(x2, y2) = 0;
    if (unique(logic, board)) {
        return true;
    }
    board(x1, y1) = v1;
    board(x2, y2) = v2;
    return false;
}

}  // namespace

Board GenerateFullBoard(const SudokuLogic& logic, platform::Random& random) {
    Board board(logic.Width(), logic.Height(), 0);
    AddRandomNumber(logic, board, 0, random);
    return board;
}

void Pluck(const SudokuLogic& logic, Board& board, int32_t cluelessCount, platform::Random& random,
           const UniqueTest& unique) {
    if (cluelessCount < 2) {
        return;
    }
    // An odd count is rounded down: 51 tiles to clear make 25 pairs.
    int32_t pairs = cluelessCount / 2;
    // Refused pairs use up tries too, so the board may keep more clues than asked for.
    for (int32_t i = 0; i < 100; ++i) {
        if (pairs == 0) {
            break;
        }
        int32_t x = random.Range(0, logic.Width());
        int32_t y = random.Range(0, logic.Height());
        while (board(x, y) == 0) {
            x = random.Range(0, logic.Width());
            y = random.Range(0, logic.Height());
        }
        int32_t x2 = 0;
        int32_t y2 = 0;
        logic.PointSymmetrical(x, y, x2, y2);
        const int32_t v1 = board(x, y);
        const int32_t v2 = board(x2, y2);
        if (TryPluckTwoPoints(logic, board, x, y, x2, y2, unique)) {
            --pairs;
        } else {
            board(x, y) = v1;
            board(x2, y2) = v2;
        }
    }
}

Board GenerateBoard(const SudokuLogic& logic, float difficulty, platform::Random& random,
                    const UniqueTest& unique) {
    // Difficulty 0 gives MaxClue and 1 gives MinClue. With limits of 40 and 25, 0.5 gives 32.5,
    // cut to 32 clues; on 81 tiles that leaves 49 to clear, or 24 pairs.
    const float target = static_cast<float>(logic.MaxClue()) +
                         static_cast<float>(logic.MinClue() - logic.MaxClue()) * difficulty;
    const int32_t clues = static_cast<int32_t>(target);
    Board board = GenerateFullBoard(logic, random);
    Pluck(logic, board, logic.TileCount() - clues, random, unique);
    return board;
}

}  // namespace plain
