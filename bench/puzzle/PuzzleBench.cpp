// Generation and solving per mode, the tail of "Pro" generation, and the
// plain backtracking of the tests for comparison. Run with:
//   build/release/bench/puzzle/puzzle_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "PlainSudoku.h"
#include "platform/Random.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGenerator.h"
#include "puzzle/SudokuSolver.h"

namespace {

const ModeInfo& Mode(const benchmark::State& state) {
    Modes::Initialize();
    return *Modes::GetMode(static_cast<int32_t>(state.range(0)));
}

std::vector<Board> Puzzles(const ModeInfo& mode, int count) {
    platform::Random::Shared().Seed(2024);
    std::vector<Board> puzzles;
    for (int i = 0; i < count; ++i) {
        puzzles.push_back(SudokuGenerator::GenerateBoard(*mode.logic, mode.difficulty));
    }
    return puzzles;
}

void GenerateBoard(benchmark::State& state) {
    const ModeInfo& mode = Mode(state);
    platform::Random::Shared().Seed(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SudokuGenerator::GenerateBoard(*mode.logic, mode.difficulty));
    }
    state.SetLabel(mode.name);
}
BENCHMARK(GenerateBoard)->DenseRange(2, 7)->Unit(benchmark::kMicrosecond);

// 1000 consecutive generations, each timed on its own: the median and the
// slowest, which must fit in a frame.
void GenerateBoardTail(benchmark::State& state) {
    const ModeInfo& mode = Mode(state);
    std::vector<double> times;
    platform::Random::Shared().Seed(static_cast<uint64_t>(state.iterations()) + 7);
    for (auto _ : state) {
        times.clear();
        for (int i = 0; i < 1000; ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(SudokuGenerator::GenerateBoard(*mode.logic, mode.difficulty));
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["slowest_ms"] = times.back();
    state.SetLabel(mode.name + ", last run of 1000");
}
BENCHMARK(GenerateBoardTail)
    ->Arg(Modes::SUDOKU_9x9_VERY_HARD)
    ->Arg(Modes::SUDOKU_9x9_EXPERT)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Solves generated puzzles of the mode in turn with `solve`.
template <class Solve>
void SolvePuzzles(benchmark::State& state, int count, const std::string& suffix, Solve solve) {
    const ModeInfo& mode = Mode(state);
    const std::vector<Board> puzzles = Puzzles(mode, count);
    size_t next = 0;
    for (auto _ : state) {
        std::optional<Board> solution;
        benchmark::DoNotOptimize(solve(*mode.logic, puzzles[next], solution));
        next = (next + 1) % puzzles.size();
    }
    state.SetLabel(mode.name + suffix);
}

void SolveBoard(benchmark::State& state) {
    SolvePuzzles(state, 200, "", [](const SudokuLogic& logic, const Board& board, auto& solution) {
        return SudokuSolver::SolveBoard(logic, board, solution);
    });
}
BENCHMARK(SolveBoard)->DenseRange(2, 7)->Unit(benchmark::kMicrosecond);

void PlainGenerateBoard(benchmark::State& state) {
    const ModeInfo& mode = Mode(state);
    platform::Random random(1);
    const auto exhaustive = [](const SudokuLogic& logic, const Board& board) {
        return plain::SolveBoard(logic, board);
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            plain::GenerateBoard(*mode.logic, mode.difficulty, random, exhaustive));
    }
    state.SetLabel(mode.name + ", plain");
}
BENCHMARK(PlainGenerateBoard)->DenseRange(2, 7)->Unit(benchmark::kMillisecond);

void PlainSolveBoard(benchmark::State& state) {
    SolvePuzzles(state, 50, ", plain",
                 [](const SudokuLogic& logic, const Board& board, auto& solution) {
                     return plain::SolveBoard(logic, board, solution);
                 });
}
BENCHMARK(PlainSolveBoard)->DenseRange(2, 7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
