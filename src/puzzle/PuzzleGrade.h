// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/Grid.h"
#include "puzzle/SudokuLogic.h"
#include "puzzle/Technique.h"

// How hard a puzzle is for a person: the hardest technique the logical
// solver needs to finish it, or that it cannot finish without trying values.
struct PuzzleGrade {
    enum class Kind {
        // Finished by logic; `hardest` is empty for a grid that was full.
        Logic,
        // Logic gets stuck: the rest needs trial (or the puzzle has more
        // than one solution).
        NeedsTrial,
        // The givens contradict each other.
        NoSolution,
    };

    Kind kind = Kind::Logic;
    std::optional<Technique> hardest;
    // Steps the solver took.
    int32_t steps = 0;
    // The values once the solver stopped.
    Board board;

    // The technique's name, "none" for a full grid, "needs-trial" or
    // "no-solution".
    std::string Name() const;
};

PuzzleGrade GradePuzzle(const SudokuLogic& logic, const Board& puzzle);
