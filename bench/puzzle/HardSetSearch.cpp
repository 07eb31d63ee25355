// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks for the 9x9 puzzles that take the solver longest among many made
// with the game's own generator ("Pro") and many minimal puzzles (random
// full grids emptied cell by cell, in a random order, while the solution
// stays unique). Prints the slowest, slowest first, one a line:
//   puzzle  answer  first-solution  how it was made
// Run with:
//   build/release/bench/puzzle/puzzle_hard_search [COUNT [KEEP]]
// COUNT puzzles of each kind (default 20000), the KEEP slowest (default 24).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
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

struct Found {
    Board puzzle;
    std::string origin;
    double micros = 0;
};

// The fastest of a few runs of the game's question (answer and first
// solution) and the generator's (the answer alone): the machine is shared,
// and a slow run says more about it than about the puzzle.
double SolveMicros(const SudokuLogic& logic, const Board& puzzle, int runs) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::optional<Board> solution;
        SudokuSolver::SolveBoard(logic, puzzle, solution);
        SudokuSolver::SolveBoard(logic, puzzle);
        best = std::min(best, std::chrono::duration<double, std::micro>(
                                  std::chrono::steady_clock::now() - start)
                                  .count());
    }
    return best;
}

Board MinimalPuzzle(const SudokuLogic& logic, platform::Random& random) {
    Board board = plain::GenerateFullBoard(logic, random);
    std::vector<int32_t> ranks(81);
    std::iota(ranks.begin(), ranks.end(), 0);
    for (int32_t i = 0; i < 81; ++i) {
        std::swap(ranks[i], ranks[random.Range(i, 81)]);
    }
    for (int32_t rank : ranks) {
        const int32_t value = board(rank % 9, rank / 9);
        board(rank % 9, rank / 9) = 0;
        if (!SudokuSolver::SolveBoard(logic, board)) {
            board(rank % 9, rank / 9) = value;
        }
    }
    return board;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::stoi(argv[1]) : 20000;
    const size_t keep = argc > 2 ? static_cast<size_t>(std::stoi(argv[2])) : 24;
    Modes::Initialize();
    const ModeInfo& pro = *Modes::GetMode(Modes::SUDOKU_9x9_EXPERT);
    const Sudoku9x9Logic logic;

    std::vector<Found> found;
    platform::Random::Shared().Seed(1);
    for (int i = 0; i < count; ++i) {
        Found f{SudokuGenerator::GenerateBoard(*pro.logic, pro.difficulty),
                "Pro, generator seed 1, puzzle " + std::to_string(i)};
        f.micros = SolveMicros(logic, f.puzzle, 2);
        found.push_back(std::move(f));
    }
    platform::Random random(2);
    for (int i = 0; i < count; ++i) {
        Found f{MinimalPuzzle(logic, random), "minimal, seed 2, puzzle " + std::to_string(i)};
        f.micros = SolveMicros(logic, f.puzzle, 2);
        found.push_back(std::move(f));
    }
    // Time the slowest again, more often, before choosing.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.micros > b.micros; });
    found.resize(std::min(found.size(), keep * 8));
    for (Found& f : found) {
        f.micros = SolveMicros(logic, f.puzzle, 20);
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.micros > b.micros; });
    found.resize(std::min(found.size(), keep));
    for (const Found& f : found) {
        std::optional<Board> solution;
        const bool unique = SudokuSolver::SolveBoard(logic, f.puzzle, solution);
        std::printf("%s %s %s %s (%.0f us)\n", FormatBoard(f.puzzle).c_str(),
                    unique     ? "unique"
                    : solution ? "multiple"
                               : "none",
                    solution ? FormatBoard(*solution).c_str() : "-", f.origin.c_str(), f.micros);
    }
    return 0;
}
