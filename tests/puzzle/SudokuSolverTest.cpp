// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "BoardText.h"
#include "puzzle/Sudoku3x3Logic.h"
#include "puzzle/Sudoku4x4Logic.h"
#include "puzzle/Sudoku6x6Logic.h"
#include "puzzle/Sudoku9x9Logic.h"
#include "puzzle/SudokuSolver.h"

namespace {

constexpr const char* SOLVED_4x4 = "1234 3412 2143 4321";

// A board, its answer and the solution kept (nullptr: none).
struct SolveCase {
    const char* name;
    std::shared_ptr<SudokuLogic> logic;
    Board board;
    bool unique;
    const char* solution;
};

std::vector<SolveCase> Cases() {
    const auto l3 = std::make_shared<Sudoku3x3Logic>();
    const auto l4 = std::make_shared<Sudoku4x4Logic>();
    const auto l6 = std::make_shared<Sudoku6x6Logic>();
    const auto l9 = std::make_shared<Sudoku9x9Logic>();
    std::vector<SolveCase> cases = {
        {"4x4 with row 0 emptied", l4, ParseBoard(4, ".... 3412 2143 4321"), true, SOLVED_4x4},
        // 1 and 2 can swap in columns 0 and 1 of rows 0 and 2; the smaller
        // value goes first at the lower rank.
        {"4x4 with a swappable rectangle", l4, ParseBoard(4, "..34 3412 ..43 4321"), false,
         SOLVED_4x4},
        {"4x4 whose givens conflict", l4, ParseBoard(4, "1..1 .... .... ...."), false, nullptr},
        {"4x4 cell with no candidate", l4, ParseBoard(4, "123. ...4 .... ...."), false, nullptr},
        // Filled cells are taken as they are: a full board is one solution,
        // rules or not.
        {"full board breaking the rules", l4, ParseBoard(4, "1111 1111 1111 1111"), true,
         "1111 1111 1111 1111"},
        {"empty 4x4", l4, Board(4, 4, 0), false, "1234 3412 2143 4321"},
        // Givens that conflict with each other are not rejected: only the
        // searched cell is tested, and 2, 3 and 4 all fit it.
        {"conflicting givens around one empty cell", l4, ParseBoard(4, "1111 1111 1111 111."),
         false, "1111 1111 1111 1112"},
        {"empty 3x3 is a Latin square", l3, Board(3, 3, 0), false, "123 231 312"},
        {"3x3 diagonal repeats are fine", l3, ParseBoard(3, "1.. .1. ..."), false, "123 312 231"},
        {"empty 6x6", l6, Board(6, 6, 0), false, "123456 456123 214365 365214 531642 642531"},
        {"9x9 puzzle", l9,
         ParseBoard(9,
                    "53..7.... 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 .6....28. "
                    "...419..5 ....8..79"),
         true,
         "534678912 672195348 198342567 859761423 426853791 713924856 961537284 287419635 "
         "345286179"},
        {"empty 9x9", l9, Board(9, 9, 0), false,
         "123456789 456789123 789123456 214365897 365897214 897214365 531642978 642978531 "
         "978531642"},
    };
    return cases;
}

TEST(SudokuSolver, AnswersAndKeepsTheFirstSolutionInSearchOrder) {
    for (SolveCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Board before = c.board;
        std::optional<Board> solution = Board(1, 1, 7);  // must be replaced
        EXPECT_EQ(SudokuSolver::SolveBoard(*c.logic, c.board, solution), c.unique);
        EXPECT_EQ(SudokuSolver::SolveBoard(*c.logic, c.board), c.unique);
        EXPECT_EQ(c.board, before);
        if (c.solution == nullptr) {
            EXPECT_FALSE(solution.has_value());
        } else {
            ASSERT_TRUE(solution.has_value());
            EXPECT_EQ(*solution, ParseBoard(c.logic->Width(), c.solution));
        }
    }
}

TEST(SudokuSolver, ValuesOutsideTheRangeNeverBlockACandidate) {
    Sudoku4x4Logic logic;
    // Row 0 holds 0-like junk: -1, 5 and 9 are filled cells that no candidate
    // equals, so (0,0) may take any value its column and box allow.
    Board board = ParseBoard(4, ".... 3412 2143 4321");
    board(1, 0) = -1;
    board(2, 0) = 5;
    board(3, 0) = 9;
    std::optional<Board> solution;
    EXPECT_TRUE(SudokuSolver::SolveBoard(logic, board, solution));
    ASSERT_TRUE(solution.has_value());
    EXPECT_EQ((*solution)(0, 0), 1);
    EXPECT_EQ((*solution)(1, 0), -1);
    EXPECT_EQ((*solution)(2, 0), 5);
    EXPECT_EQ((*solution)(3, 0), 9);

    // A value equal to a candidate does block it, given or not.
    board(1, 0) = 1;
    EXPECT_FALSE(SudokuSolver::SolveBoard(logic, board, solution));
    EXPECT_FALSE(solution.has_value());
}

}  // namespace
