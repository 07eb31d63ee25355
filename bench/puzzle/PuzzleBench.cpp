// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Generation and solving per mode, the tail of "Pro" generation, and the
// plain backtracking of the tests for comparison. Run with:
//   build/release/bench/puzzle/puzzle_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoardText.h"
#include "PlainSudoku.h"
#include "platform/Random.h"
#include "puzzle/Modes.h"
#include "puzzle/Sudoku9x9Logic.h"
#include "puzzle/SudokuGenerator.h"
#include "puzzle/SudokuSolver.h"

namespace {

// The benchmark's argument is the mode number and must be one that GetMode knows, as the result is
// dereferenced at once. Initialize() has to come first, since nothing else in this program fills
// the modes.
const ModeInfo& Mode(const benchmark::State& state) {
    Modes::Initialize();
    return *Modes::GetMode(static_cast<int32_t>(state.range(0)));
}

std::vector<Board> Puzzles(const ModeInfo& mode, int count) {
    platform::Random::Shared().Seed(2024);
    std::vector<Board> puzzles;
    puzzles.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        puzzles.push_back(SudokuGenerator::GenerateBoard(*mode.logic, mode.difficulty));
    }
    return puzzles;
}

void GenerateBoard(benchmark::State& state) {
    const ModeInfo& mode = Mode(state);
    // The library may call this function several times while it settles the iteration count;
    // seeding here starts each call on the same sequence of boards.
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
    // The loop has not started, so iterations() is still 0 and the seed is 7.
    platform::Random::Shared().Seed(static_cast<uint64_t>(state.iterations()) + 7);
    for (auto _ : state) {
        // Only the last iteration's times survive to the counters. The generator is not reseeded
        // in between, so with three iterations those are generations 2001 to 3000.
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
    // With 1000 sorted times these are entries 500 and 990, and the last one is the slowest.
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
    // The puzzles are made before the loop and so stay out of the timing. `count` must be above 0,
    // because the index wraps by the number of puzzles.
    const ModeInfo& mode = Mode(state);
    const std::vector<Board> puzzles = Puzzles(mode, count);
    size_t next = 0;
    for (auto _ : state) {
        // A new empty optional each time, so no solver starts with the solution of the puzzle
        // before.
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

// The kinds of 9x9 board the solver meets, or is asked about with the
// puzzle tool: 2000 "Pro" puzzles made with seed 5 (those of
// `sudoku-pizzeria-puzzle generate --mode 7 --seed 5 --count 2000`), and
// three spoilt variants of each.
enum Kind { PRO, WRONG_CLUE, THREE_REMOVED, SEVENTEEN_KEPT, KIND_COUNT };

// In the order of Kind: the benchmark argument indexes both these names and the boards.
const char* const KIND_NAMES[KIND_COUNT] = {
    "Pro as generated",
    "one wrong clue added",
    "three givens removed",
    "only 17 givens kept",
};

// Builds all four kinds on the first call and keeps them for the whole program, so SolveKind and
// CountKind work on the very same boards. Both call it before their timed loops.
const std::vector<Board>& KindBoards(int kind) {
    static const std::vector<std::vector<Board>> kinds = [] {
        Modes::Initialize();
        const ModeInfo& mode = *Modes::GetMode(Modes::SUDOKU_9x9_EXPERT);
        const SudokuLogic& logic = *mode.logic;
        platform::Random::Shared().Seed(5);
        std::vector<std::vector<Board>> boards(KIND_COUNT);
        // A generator of its own for the spoiling: drawing from the shared one would change the
        // puzzles that follow and break the match with the tool's output for seed 5.
        platform::Random pick(5);
        for (int i = 0; i < 2000; ++i) {
            const Board puzzle = SudokuGenerator::GenerateBoard(logic, mode.difficulty);
            std::optional<Board> solution;
            SudokuSolver::SolveBoard(logic, puzzle, solution);
            std::vector<int32_t> givens;
            std::vector<int32_t> empty;
            // A rank counts tiles row by row: rank 12 is x = 3, y = 1.
            for (int32_t rank = 0; rank < 81; ++rank) {
                (puzzle(rank % 9, rank / 9) != 0 ? givens : empty).push_back(rank);
            }
            boards[PRO].push_back(puzzle);

            // A value that breaks no rule among the givens but is not the
            // solution's: the board has no solution, and only a search
            // can tell.
            Board wrong = puzzle;
            // Tries up to nine random values on a random empty tile, then moves to another tile,
            // until one fits. Values may repeat among the tries, so a tile can be given up
            // although a fitting value exists.
            for (bool placed = false; !placed;) {
                const int32_t rank = empty[pick.Range(0, static_cast<int32_t>(empty.size()))];
                const int32_t x = rank % 9;
                const int32_t y = rank / 9;
                for (int32_t tries = 0; tries < 9 && !placed; ++tries) {
                    const int32_t value = pick.Range(1, 10);
                    // Range leaves out its upper bound, so this gives 1 to 9. The value is written
                    // before the check, which looks at the board with the tile already filled.
                    wrong(x, y) = value;
                    placed = value != (*solution)(x, y) && logic.ValidAddition(wrong, x, y);
                }
                if (!placed) {
                    // Clears the rejected value; left in place, it would stay as a second wrong
                    // clue when another tile is tried.
                    wrong(x, y) = 0;
                }
            }
            boards[WRONG_CLUE].push_back(wrong);

            // Givens in a random order: the first three removed, or all but
            // the first 17.
            for (size_t g = 0; g < givens.size(); ++g) {
                // A Fisher-Yates shuffle: position g swaps with one from g to the end. With 25
                // givens, g = 0 draws from 0 to 24 and g = 24 can only swap with itself.
                std::swap(givens[g], givens[g + static_cast<size_t>(pick.Range(
                                                    0, static_cast<int32_t>(givens.size() - g)))]);
            }
            Board removed = puzzle;
            for (size_t g = 0; g < 3; ++g) {
                removed(givens[g] % 9, givens[g] / 9) = 0;
            }
            boards[THREE_REMOVED].push_back(removed);
            Board kept = puzzle;
            // Starts from a copy of the whole puzzle, not from the board with three removed. A
            // puzzle of 17 givens or fewer would pass through unchanged.
            for (size_t g = 17; g < givens.size(); ++g) {
                kept(givens[g] % 9, givens[g] / 9) = 0;
            }
            boards[SEVENTEEN_KEPT].push_back(kept);
        }
        return boards;
    }();
    return kinds[static_cast<size_t>(kind)];
}

// Every board of a kind in turn, as the game and the tool ask: the answer
// and the first solution in search order.
void SolveKind(benchmark::State& state) {
    const std::vector<Board>& boards = KindBoards(static_cast<int>(state.range(0)));
    static const Sudoku9x9Logic logic;
    size_t next = 0;
    int64_t unique = 0;
    int64_t none = 0;
    for (auto _ : state) {
        std::optional<Board> solution;
        // The answer is true for exactly one solution. A board with several gives false but still
        // fills `solution`, so it counts in neither `unique` nor `none`.
        const bool answer = SudokuSolver::SolveBoard(logic, boards[next], solution);
        unique += answer ? 1 : 0;
        none += solution ? 0 : 1;
        benchmark::DoNotOptimize(solution);
        next = (next + 1) % boards.size();
    }
    // Shares from 0 to 1 of the solves, not of the boards: 3000 iterations over 2000 boards count
    // the first 1000 twice.
    state.counters["unique"] =
        benchmark::Counter(static_cast<double>(unique) / static_cast<double>(state.iterations()));
    state.counters["none"] =
        benchmark::Counter(static_cast<double>(none) / static_cast<double>(state.iterations()));
    state.SetLabel(KIND_NAMES[state.range(0)]);
}
BENCHMARK(SolveKind)->DenseRange(0, KIND_COUNT - 1)->Unit(benchmark::kMicrosecond);

// The answer alone, as the generator asks.
void CountKind(benchmark::State& state) {
    const std::vector<Board>& boards = KindBoards(static_cast<int>(state.range(0)));
    static const Sudoku9x9Logic logic;
    size_t next = 0;
    for (auto _ : state) {
        // Without the solution argument only the answer comes back; the boards and their order are
        // those of SolveKind, so the two times can be compared.
        benchmark::DoNotOptimize(SudokuSolver::SolveBoard(logic, boards[next]));
        next = (next + 1) % boards.size();
    }
    state.SetLabel(KIND_NAMES[state.range(0)]);
}
BENCHMARK(CountKind)->DenseRange(0, KIND_COUNT - 1)->Unit(benchmark::kMicrosecond);

// The hard set of bench/data/hard9x9.txt: well-known hard puzzles and the
// slowest found among many generated ones.
const std::vector<Board>& HardBoards() {
    static const std::vector<Board> boards = [] {
        std::ifstream in(SP_HARD_SET);
        if (!in) {
            throw std::runtime_error("cannot read " SP_HARD_SET);
        }
        std::vector<Board> read;
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string puzzle;
            if (fields >> puzzle && puzzle[0] != '#') {
                read.push_back(ParseBoard(9, puzzle));
            }
        }
        return read;
    }();
    return boards;
}

enum Question { WITH_FIRST_SOLUTION, COUNT_ONLY };

bool Ask(Question question, const SudokuLogic& logic, const Board& board) {
    if (question == COUNT_ONLY) {
        return SudokuSolver::SolveBoard(logic, board);
    }
    std::optional<Board> solution;
    const bool unique = SudokuSolver::SolveBoard(logic, board, solution);
    benchmark::DoNotOptimize(solution);
    return unique;
}

// The hard set against the unique "Pro" puzzles (those of SolveKind/0), both
// timed in every iteration so that the ratio comes from one run on a shared
// machine: hard_us and pro_us are the mean times per puzzle, ratio their
// quotient. slowest_us is the slowest hard puzzle, each taken at its fastest
// iteration. Argument 0 asks for the answer and the first solution, 1 for the
// answer alone.
void HardVersusPro(benchmark::State& state) {
    const auto question = static_cast<Question>(state.range(0));
    const std::vector<Board>& hard = HardBoards();
    const std::vector<Board>& pro = KindBoards(PRO);
    static const Sudoku9x9Logic logic;
    using Clock = std::chrono::steady_clock;
    std::vector<double> fastest(hard.size(), 1e300);
    double hardTotal = 0;
    double proTotal = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < hard.size(); ++i) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(Ask(question, logic, hard[i]));
            const double us =
                std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            fastest[i] = std::min(fastest[i], us);
            hardTotal += us;
        }
        const auto start = Clock::now();
        for (const Board& board : pro) {
            benchmark::DoNotOptimize(Ask(question, logic, board));
        }
        proTotal += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double hardUs = hardTotal / iterations / static_cast<double>(hard.size());
    const double proUs = proTotal / iterations / static_cast<double>(pro.size());
    state.counters["hard_us"] = hardUs;
    state.counters["pro_us"] = proUs;
    state.counters["ratio"] = hardUs / proUs;
    const auto slowest = std::max_element(fastest.begin(), fastest.end());
    state.counters["slowest_us"] = *slowest;
    // Its place in the file, counting puzzles only.
    state.counters["slowest_at"] = static_cast<double>(slowest - fastest.begin());
    state.SetLabel(std::to_string(hard.size()) + " hard against " + std::to_string(pro.size()) +
                   (question == COUNT_ONLY ? " Pro, answer alone" : " Pro, with first solution"));
}
BENCHMARK(HardVersusPro)->Arg(WITH_FIRST_SOLUTION)->Arg(COUNT_ONLY)->Unit(benchmark::kMillisecond);

void PlainGenerateBoard(benchmark::State& state) {
    const ModeInfo& mode = Mode(state);
    platform::Random random(1);
    // The plain generator takes its solver as a parameter; this one hands it the plain
    // backtracking, so neither half uses the game's solver.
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
    // The first 50 of the 200 puzzles SolveBoard gets for the same mode, as both sets start from
    // the same seed.
    SolvePuzzles(state, 50, ", plain",
                 [](const SudokuLogic& logic, const Board& board, auto& solution) {
                     return plain::SolveBoard(logic, board, solution);
                 });
}
BENCHMARK(PlainSolveBoard)->DenseRange(2, 7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
