// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>

#include "platform/Random.h"
#include "puzzle/Sudoku3x3Logic.h"
#include "puzzle/Sudoku4x4Logic.h"
#include "puzzle/Sudoku6x6Logic.h"
#include "puzzle/Sudoku9x9Logic.h"
#include "puzzle/SudokuGenerator.h"
#include "puzzle/SudokuSolver.h"

namespace {

int32_t CountClues(const Board& board) {
    int32_t clues = 0;
    for (int32_t x = 0; x < board.Width(); ++x) {
        for (int32_t y = 0; y < board.Height(); ++y) {
            clues += board(x, y) != 0 ? 1 : 0;
        }
    }
    return clues;
}

struct GenerateCase {
    std::shared_ptr<SudokuLogic> logic;
    float difficulty;
    int32_t targetClues;
};

// What every puzzle must be, whatever the draws: the right size, valid, at
// least the target clue count, empty cells mirrored through the centre,
// exactly one solution, and that solution fills it validly.
TEST(SudokuGenerator, PuzzlesAreSymmetricUniqueAndKeepAtLeastTheTargetClues) {
    const GenerateCase cases[] = {
        {std::make_shared<Sudoku3x3Logic>(), 0.0f, 4},
        {std::make_shared<Sudoku4x4Logic>(), 0.0f, 8},
        {std::make_shared<Sudoku4x4Logic>(), 1.0f, 4},
        {std::make_shared<Sudoku6x6Logic>(), 0.5f, 20},
        {std::make_shared<Sudoku9x9Logic>(), 0.0f, 61},
        {std::make_shared<Sudoku9x9Logic>(), 0.75f, 34},
        {std::make_shared<Sudoku9x9Logic>(), 0.95f, 26},
    };
    for (const GenerateCase& c : cases) {
        const SudokuLogic& logic = *c.logic;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << logic.Width() << "x" << logic.Height() << " at "
                                            << c.difficulty << ", seed " << seed);
            platform::Random::Shared().Seed(seed);
            const Board board = SudokuGenerator::GenerateBoard(logic, c.difficulty);
            ASSERT_EQ(board.Width(), logic.Width());
            ASSERT_EQ(board.Height(), logic.Height());
            EXPECT_TRUE(logic.Valid(board));
            EXPECT_GE(CountClues(board), c.targetClues);
            for (int32_t x = 0; x < logic.Width(); ++x) {
                for (int32_t y = 0; y < logic.Height(); ++y) {
                    int32_t mx = 0;
                    int32_t my = 0;
                    logic.PointSymmetrical(x, y, mx, my);
                    EXPECT_EQ(board(x, y) == 0, board(mx, my) == 0) << x << "," << y;
                }
            }
            std::optional<Board> solution;
            ASSERT_TRUE(SudokuSolver::SolveBoard(logic, board, solution));
            EXPECT_EQ(CountClues(*solution), logic.TileCount());
            EXPECT_TRUE(logic.Valid(*solution));
            for (int32_t x = 0; x < logic.Width(); ++x) {
                for (int32_t y = 0; y < logic.Height(); ++y) {
                    if (board(x, y) != 0) {
                        EXPECT_EQ((*solution)(x, y), board(x, y));
                    }
                }
            }
        }
    }
}

TEST(SudokuGenerator, SameSeedGivesTheSamePuzzleAndOtherSeedsOthers) {
    Sudoku9x9Logic logic;
    platform::Random::Shared().Seed(99);
    const Board first = SudokuGenerator::GenerateBoard(logic, 0.5f);
    const Board second = SudokuGenerator::GenerateBoard(logic, 0.5f);
    platform::Random::Shared().Seed(99);
    EXPECT_EQ(SudokuGenerator::GenerateBoard(logic, 0.5f), first);
    EXPECT_NE(first, second);
}

// A count to empty below 2 asks for no pair: the full grid comes back. A
// difficulty of -1.75 on 4x4 aims at 15 clues, one cell to empty.
TEST(SudokuGenerator, FewerThanTwoCellsToEmptyLeaveTheFullGrid) {
    Sudoku4x4Logic logic;
    for (float difficulty : {-1.75f, -2.0f, -10.0f}) {
        platform::Random::Shared().Seed(5);
        const Board board = SudokuGenerator::GenerateBoard(logic, difficulty);
        EXPECT_EQ(CountClues(board), 16) << difficulty;
        EXPECT_TRUE(logic.Valid(board));
    }
}

// Far beyond 1 the target is negative: the generator still ends after its
// attempts, with a unique puzzle.
TEST(SudokuGenerator, DifficultyBeyondOneIsNotClampedButStillEnds) {
    Sudoku9x9Logic logic;
    for (float difficulty : {3.0f, 1e30f, -1e30f}) {
        platform::Random::Shared().Seed(8);
        const Board board = SudokuGenerator::GenerateBoard(logic, difficulty);
        EXPECT_TRUE(SudokuSolver::SolveBoard(logic, board)) << difficulty;
    }
}

}  // namespace
