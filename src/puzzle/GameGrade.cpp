// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/GameGrade.h"

#include "platform/Translate.h"
#include "puzzle/SudokuGame.h"

namespace {

// Grades the puzzle a game was started from and turns that grade into a title. GradeGame takes one
// snapshot, copies just its clue cells onto an empty board and has GradePuzzle judge that board by
// the game's own logic. GradeTitle then picks the text from the grade's kind and, for a logic
// grade, from its hardest technique. The game itself is read through a const reference.
const char* TechniqueTitle(Technique technique) {
    switch (technique) {
        case Technique::HiddenSingle:
            return platform::TrNoop("Hidden single");
        case Technique::NakedSingle:
            return platform::TrNoop("Naked single");
        case Technique::Pointing:
            return platform::TrNoop("Pointing");
        case Technique::BoxLineReduction:
            return platform::TrNoop("Box-line");
        case Technique::NakedPair:
            return platform::TrNoop("Naked pair");
        case Technique::HiddenPair:
            return platform::TrNoop("Hidden pair");
        case Technique::NakedTriple:
            return platform::TrNoop("Naked triple");
        case Technique::HiddenTriple:
            return platform::TrNoop("Hidden triple");
        case Technique::XWing:
            return platform::TrNoop("X-Wing");
        case Technique::Swordfish:
            return platform::TrNoop("Swordfish");
        case Technique::XYWing:
            return platform::TrNoop("XY-Wing");
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new technique lacks a title.
    return platform::TrNoop("Logic");
}

}  // namespace

PuzzleGrade GradeGame(const SudokuGame& game) {
    const SudokuGame::Snapshot snapshot = game.GetSnapshot();
    Board clues(snapshot.board.Width(), snapshot.board.Height(), 0);
    for (int32_t x = 0; x < clues.Width(); ++x) {
        for (int32_t y = 0; y < clues.Height(); ++y) {
            // Contains comes first because a grid merely asserts its positions: a clue mask
            // smaller than the board then counts as "no clue" beyond its edge.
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
            // The technique is optional, so it must be tested before it is dereferenced.
            return grade.hardest ? TechniqueTitle(*grade.hardest)
                                 : platform::TrNoop("Nothing to solve");
        case PuzzleGrade::Kind::NeedsTrial:
            return platform::TrNoop("Needs trial");
        case PuzzleGrade::Kind::NoSolution:
            return platform::TrNoop("No solution");
    }
    return "";
}
