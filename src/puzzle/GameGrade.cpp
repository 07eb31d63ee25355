// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/GameGrade.h"

#include "puzzle/SudokuGame.h"

namespace {

const char* TechniqueTitle(Technique technique) {
    switch (technique) {
        case Technique::HiddenSingle:
            return "Hidden single";
        case Technique::NakedSingle:
            return "Naked single";
        case Technique::Pointing:
            return "Pointing";
        case Technique::BoxLineReduction:
            return "Box-line";
        case Technique::NakedPair:
            return "Naked pair";
        case Technique::HiddenPair:
            return "Hidden pair";
        case Technique::NakedTriple:
            return "Naked triple";
        case Technique::HiddenTriple:
            return "Hidden triple";
        case Technique::XWing:
            return "X-Wing";
        case Technique::Swordfish:
            return "Swordfish";
        case Technique::XYWing:
            return "XY-Wing";
    }
    return "Logic";
}

}  // namespace

PuzzleGrade GradeGame(const SudokuGame& game) {
    const SudokuGame::Snapshot snapshot = game.GetSnapshot();
    Board clues(snapshot.board.Width(), snapshot.board.Height(), 0);
    for (int32_t x = 0; x < clues.Width(); ++x) {
        for (int32_t y = 0; y < clues.Height(); ++y) {
            if (snapshot.clues.Contains(x, y) && snapshot.clues(x, y)) {
                clues(x, y) = snapshot.board(x, y);
            }
        }
    }
    return GradePuzzle(*game.Logic(), clues);
}

std::string GradeTitle(const PuzzleGrade& grade) {
    switch (grade.kind) {
        case PuzzleGrade::Kind::Logic:
            return grade.hardest ? TechniqueTitle(*grade.hardest) : "Nothing to solve";
        case PuzzleGrade::Kind::NeedsTrial:
            return "Needs trial";
        case PuzzleGrade::Kind::NoSolution:
            return "No solution";
    }
    return "";
}
