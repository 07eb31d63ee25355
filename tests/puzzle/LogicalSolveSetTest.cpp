// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Generated puzzles solved step by step, checked against the game's own
// solver: every step must agree with the unique solution.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BoardText.h"
#include "platform/Random.h"
#include "puzzle/LogicalSolver.h"
#include "puzzle/Modes.h"
#include "puzzle/PuzzleGrade.h"
#include "puzzle/SudokuGenerator.h"
#include "puzzle/SudokuSolver.h"

namespace {

// Follows the solver through each generated puzzle and compares every step with the known solution
// before applying it, so a failure points at the first wrong step and not at its later effects.
// GradePuzzle then has to reach the same end on its own.
TEST(LogicalSolveSet, EveryStepAgreesWithTheSolutionOfGeneratedPuzzles) {
    Modes::Initialize();
    struct Case {
        int32_t modeId;
        uint64_t seed;
        int count;
        // Easy and Medium puzzles need nothing beyond the techniques we
        // have; a Hard one may get stuck, but never on a wrong step.
        bool allFinish;
    };
    const Case cases[] = {
        {Modes::SUDOKU_4x4_TUTORIAL, 11, 100, true}, {Modes::SUDOKU_9x9_EASY, 12, 200, true},
        {Modes::SUDOKU_9x9_MEDIUM, 13, 200, true},   {Modes::SUDOKU_9x9_HARD, 14, 300, false},
        {Modes::SUDOKU_9x9_EXPERT, 15, 100, false},
    };
    for (const Case& c : cases) {
        const ModeInfo& mode = *Modes::GetMode(c.modeId);
        const SudokuLogic& logic = *mode.logic;
        // Seeding inside the loop starts each case from a fixed state, whatever the earlier cases
        // have drawn.
        platform::Random::Shared().Seed(c.seed);
        int finished = 0;
        for (int i = 0; i < c.count; ++i) {
            const Board puzzle = SudokuGenerator::GenerateBoard(logic, mode.difficulty);
            std::optional<Board> solution;
            // `solution` is dereferenced from here on, so a puzzle without one ends the test.
            ASSERT_TRUE(SudokuSolver::SolveBoard(logic, puzzle, solution));
            // Printed with each failure; ParseBoard can read the board part back to repeat the
            // case.
            const std::string name = mode.name + " " + FormatBoard(puzzle);
            LogicalSolver solver(logic, puzzle);
            // NextStep only proposes a step. Without the Apply at the end of the body it would
            // find the same one again and the loop would not end.
            while (const std::optional<SolveStep> step = solver.NextStep()) {
                if (step->placement) {
                    const CellValue& p = *step->placement;
                    ASSERT_EQ(p.value, (*solution)(p.x, p.y)) << name;
                }
                // Exactly one of the two must be present: with both or with neither, the two sides
                // are equal and the check fails.
                ASSERT_FALSE(step->placement.has_value() == !step->eliminations.empty()) << name;
                for (const CellValue& e : step->eliminations) {
                    ASSERT_NE(e.value, (*solution)(e.x, e.y))
                        << name << ": " << TechniqueName(step->technique);
                }
                solver.Apply(*step);
            }
            ASSERT_NE(solver.GetState(), LogicalSolver::State::Broken) << name;
            const PuzzleGrade grade = GradePuzzle(logic, puzzle);
            if (solver.GetState() == LogicalSolver::State::Solved) {
                ++finished;
                EXPECT_EQ(solver.Candidates().Values(), *solution) << name;
                EXPECT_EQ(grade.kind, PuzzleGrade::Kind::Logic) << name;
                // A generated puzzle has tiles to fill, so solving it took at least one technique.
                EXPECT_TRUE(grade.hardest.has_value()) << name;
            } else {
                EXPECT_TRUE(!c.allFinish) << name;
                EXPECT_EQ(grade.Name(), "needs-trial") << name;
            }
            // Holds for stuck puzzles too: the grade's board then shows how far logic got.
            EXPECT_EQ(grade.board, solver.Candidates().Values()) << name;
        }
        // Hard and Expert cases may leave puzzles unfinished, so without this they would pass even
        // if the solver never finished one.
        EXPECT_GT(finished, 0) << mode.name;
    }
}

}  // namespace
