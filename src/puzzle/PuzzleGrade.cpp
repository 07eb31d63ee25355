// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/PuzzleGrade.h"

#include "puzzle/LogicalSolver.h"

// Grades a puzzle by running the logical solver until it has no step left. GradePuzzle tracks the
// greatest technique used and the step count, then maps the solver's final state to a kind, which
// Name turns into a short text.
std::string PuzzleGrade::Name() const {
    switch (kind) {
        case Kind::Logic:
            return hardest ? std::string(TechniqueName(*hardest)) : "none";
        case Kind::NeedsTrial:
            return "needs-trial";
        case Kind::NoSolution:
            return "no-solution";
    }
    return "";
}

PuzzleGrade GradePuzzle(const SudokuLogic& logic, const Board& puzzle) {
    LogicalSolver solver(logic, puzzle);
    PuzzleGrade grade;
    while (std::optional<SolveStep> step = solver.NextStep()) {
        // The hardest technique is the maximum over all steps, since an easy step often follows a
        // hard one.
        if (!grade.hardest || *grade.hardest < step->technique) {
            grade.hardest = step->technique;
        }
        // NextStep changes nothing itself, so without this call the loop would not advance.
        solver.Apply(*step);
        ++grade.steps;
    }
    switch (solver.GetState()) {
        case LogicalSolver::State::Solved:
            grade.kind = PuzzleGrade::Kind::Logic;
            break;
        case LogicalSolver::State::Open:
            grade.kind = PuzzleGrade::Kind::NeedsTrial;
            break;
        case LogicalSolver::State::Broken:
            grade.kind = PuzzleGrade::Kind::NoSolution;
            break;
    }
    grade.board = solver.Candidates().Values();
    return grade;
}
