// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Random.h"
#include "puzzle/Grid.h"
#include "puzzle/SudokuLogic.h"

// The solver and the generator written the plain way, as straight
// backtracking over the rules' ValidAddition: slow, but obviously right. The
// fast code of the puzzle library must give exactly the same answers.
namespace plain {

// Thrown when a search needs more calls than it was given, so that tests can
// skip boards on which the exhaustive search would not finish in time.
struct OutOfBudget {};

// The number of ways to fill the empty cells of rank and above; solution
// receives the first filling in rank order (values ascending), or nothing.
// budget is the number of calls still allowed.
int64_t AddNumber(const SudokuLogic& logic, Board& board, int32_t rank, bool keepSolution,
                  std::optional<Board>& solution, int64_t& budget, int64_t limit);

int64_t CountSolutions(const SudokuLogic& logic, Board board, std::optional<Board>& solution,
                       int64_t budget = INT64_MAX);

bool SolveBoard(const SudokuLogic& logic, Board board, std::optional<Board>& solution,
                int64_t budget = INT64_MAX);
bool SolveBoard(const SudokuLogic& logic, Board board, int64_t limit = INT64_MAX);

// The generator, drawing from random.
Board GenerateFullBoard(const SudokuLogic& logic, platform::Random& random);
// unique answers whether a board has exactly one solution.
using UniqueTest = std::function<bool(const SudokuLogic&, const Board&)>;
void Pluck(const SudokuLogic& logic, Board& board, int32_t cluelessCount, platform::Random& random,
           const UniqueTest& unique);
Board GenerateBoard(const SudokuLogic& logic, float difficulty, platform::Random& random,
                    const UniqueTest& unique);

}  // namespace plain
