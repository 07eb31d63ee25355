// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "puzzle/CandidateGrid.h"
#include "puzzle/Grid.h"
#include "puzzle/SolveStep.h"
#include "puzzle/SudokuLogic.h"

class SudokuGame;

// Solves a grid the way a person does, one reasoned step at a time, and
// never guesses. Each step is the simplest one available in the order of
// Technique; when no technique applies the solver says so instead of
// trying values. Works on every grid size the rules describe.
class LogicalSolver {
  public:
    enum class State {
        // Cells are still empty.
        Open,
        // Every cell holds a value.
        Solved,
        // The values cannot lead to a solution (see CandidateGrid::IsBroken).
        Broken,
    };

    // Candidates from the values alone.
    LogicalSolver(const SudokuLogic& logic, const Board& values);
    // The game's clues and the values the player placed; the player's pencil
    // marks are not read, since they may be wrong or missing.
    explicit LogicalSolver(const SudokuGame& game);
    // Continues from candidates already narrowed.
    explicit LogicalSolver(CandidateGrid grid);

    const CandidateGrid& Candidates() const { return _grid; }
    State GetState() const;

    // The simplest step available; none when the grid is solved or broken or
    // when no technique applies.
    std::optional<SolveStep> NextStep() const;
    // Writes the step's placement or takes its candidates off.
    void Apply(const SolveStep& step);
    // Applies steps until none is left; answers them in order.
    std::vector<SolveStep> Run();

  private:
    CandidateGrid _grid;
};
