// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logical solver on "Pro" boards: one step from the start, one step
// where only the harder techniques are left to try, and a whole solve.
// Run with:
//   build/release/bench/puzzle/logical_solver_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Random.h"
#include "puzzle/LogicalSolver.h"
#include "puzzle/Modes.h"
#include "puzzle/PuzzleGrade.h"
#include "puzzle/SudokuGenerator.h"

namespace {

const ModeInfo& Pro() {
    Modes::Initialize();
    return *Modes::GetMode(Modes::SUDOKU_9x9_EXPERT);
}

const std::vector<Board>& ProPuzzles() {
    static const std::vector<Board> puzzles = [] {
        platform::Random::Shared().Seed(2024);
        std::vector<Board> boards;
        boards.reserve(200);
        for (int i = 0; i < 200; ++i) {
            boards.push_back(SudokuGenerator::GenerateBoard(*Pro().logic, Pro().difficulty));
        }
        return boards;
    }();
    return puzzles;
}

// A step from each puzzle's start, as a hint on a fresh board asks.
void FirstStep(benchmark::State& state) {
    const std::vector<Board>& puzzles = ProPuzzles();
    const SudokuLogic& logic = *Pro().logic;
    size_t i = 0;
    for (auto _ : state) {
        const LogicalSolver solver(logic, puzzles[i++ % puzzles.size()]);
        benchmark::DoNotOptimize(solver.NextStep());
    }
}
BENCHMARK(FirstStep)->Unit(benchmark::kMicrosecond);

// The step after all singles of the start are taken: every simpler search
// runs and fails first, which is the slowest a hint gets.
void StepPastTheSingles(benchmark::State& state) {
    const SudokuLogic& logic = *Pro().logic;
    std::vector<LogicalSolver> positions;
    for (const Board& puzzle : ProPuzzles()) {
        LogicalSolver solver(logic, puzzle);
        while (const auto step = solver.NextStep()) {
            if (!step->placement) {
                positions.push_back(solver);
                break;
            }
            solver.Apply(*step);
        }
    }
    if (positions.empty()) {
        state.SkipWithError("no puzzle needs more than singles");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(positions[i++ % positions.size()].NextStep());
    }
}
BENCHMARK(StepPastTheSingles)->Unit(benchmark::kMicrosecond);

// A whole logical solve (until solved or stuck) and its grade.
void GradeWholePuzzle(benchmark::State& state) {
    const std::vector<Board>& puzzles = ProPuzzles();
    const SudokuLogic& logic = *Pro().logic;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GradePuzzle(logic, puzzles[i++ % puzzles.size()]));
    }
}
BENCHMARK(GradeWholePuzzle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
