// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/CustomPuzzle.h"

#include <cctype>

#include "platform/Translate.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuSolver.h"

namespace {

// Turns pasted text into a playable 9x9 puzzle or a worded refusal. Check strips whitespace,
// rejects bad characters, empty boards and wrong lengths, then builds the board and tests it for
// clashes and for a single solution. Only a puzzle that passes all this is graded, and the grade
// picks its mode through ModeIdFor. LineOf writes a board back in the row order Check reads, so
// its line for a 9x9 board can be read again.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A character as the message shows it: printable ones as they are, the
// rest by their code, so that a stray control character is still named.
std::string Shown(char c) {
    // Through unsigned char a byte above 0x7f gives 128 to 255 instead of a possibly negative
    // number, so byte 0xC3 is shown as #195.
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code < 0x7f) {
        // Starts as three quotation marks and swaps the middle one for the character.
        std::string shown(3, '"');
        shown[1] = c;
        return shown;
    }
    std::string named = "#";
    named += std::to_string(code);
    return named;
}

}  // namespace

CustomPuzzle::Checked CustomPuzzle::Check(std::string_view text) {
    Checked checked;
    // Returns a copy of checked, which holds only the problem and its message, as the other fields
    // are filled after the last refusal.
    auto refuse = [&checked](Problem problem, const std::string& detail = {}) {
        checked.problem = problem;
        checked.message = Message(problem, detail);
        return checked;
    };
    std::string cells;
    for (char c : text) {
        if (IsSpace(c)) {
            continue;
        }
        if (c != '.' && (c < '0' || c > '9')) {
            return refuse(Problem::WrongCharacter, Shown(c));
        }
        cells += c;
    }
    // Tested before the length, so blank text or any number of dots and zeros is reported as empty
    // rather than as the wrong length.
    if (cells.find_first_not_of(".0") == std::string::npos) {
        return refuse(Problem::Empty);
    }
    if (cells.size() != static_cast<size_t>(TILES)) {
        return refuse(Problem::WrongLength, std::to_string(cells.size()));
    }
    const ModeInfo& rules = *Modes::GetMode(Modes::SUDOKU_9x9_EASY);
    Board board(SIZE, SIZE);
    for (int32_t i = 0; i < TILES; ++i) {
        const char c = cells[static_cast<size_t>(i)];
        // Index 10 lands on x = 1, y = 1, the second tile of the second row.
        board(i % SIZE, i / SIZE) = c == '.' ? 0 : c - '0';
    }
    if (!rules.logic->Valid(board)) {
        return refuse(Problem::Clash);
    }
    std::optional<Board> solution;
    // On failure a filled solution means that at least one exists, so the refusal is for several;
    // an unset one means there is none.
    if (!SudokuSolver::SolveBoard(*rules.logic, board, solution)) {
        return refuse(solution ? Problem::SeveralSolutions : Problem::NoSolution);
    }
    checked.grade = GradePuzzle(*rules.logic, board);
    checked.mode = Modes::GetMode(ModeIdFor(checked.grade));
    // Must come before the move below, which gives the board away. Building the line from the
    // board also writes zeros as dots, so both spellings of a puzzle get the same line.
    checked.line = LineOf(board);
    checked.clues = std::move(board);
    return checked;
}

std::string CustomPuzzle::LineOf(const Board& board) {
    std::string line;
    for (int32_t y = 0; y < board.Height(); ++y) {
        for (int32_t x = 0; x < board.Width(); ++x) {
            const int32_t value = board(x, y);
            // Anything outside 1 to 9 becomes a dot, which keeps one character per tile.
            line += value > 0 && value <= 9 ? static_cast<char>('0' + value) : '.';
        }
    }
    return line;
}

std::string CustomPuzzle::LineOf(const SudokuGame& game) {
    Board clues(game.Width(), game.Height());
    for (int32_t y = 0; y < game.Height(); ++y) {
        for (int32_t x = 0; x < game.Width(); ++x) {
            // The player's own entries are dropped, so the line stays the same however far the
            // game has got.
            clues(x, y) = game.IsClue(x, y) ? game.Get(x, y) : 0;
        }
    }
    return LineOf(clues);
}

int32_t CustomPuzzle::ModeIdFor(const PuzzleGrade& grade) {
    if (grade.kind != PuzzleGrade::Kind::Logic) {
        return Modes::SUDOKU_9x9_EXPERT;
    }
    // Solved by logic with no hardest technique recorded, so it rates as the easiest mode.
    if (!grade.hardest) {
        return Modes::SUDOKU_9x9_EASY;
    }
    switch (*grade.hardest) {
        case Technique::HiddenSingle:
        case Technique::NakedSingle:
            return Modes::SUDOKU_9x9_EASY;
        case Technique::Pointing:
        case Technique::BoxLineReduction:
            return Modes::SUDOKU_9x9_MEDIUM;
        case Technique::NakedPair:
        case Technique::HiddenPair:
        case Technique::NakedTriple:
        case Technique::HiddenTriple:
            return Modes::SUDOKU_9x9_HARD;
        case Technique::XWing:
        case Technique::Swordfish:
        case Technique::XYWing:
            return Modes::SUDOKU_9x9_VERY_HARD;
    }
    // A technique without a case above ends up here, so a new one rates as Expert until it is
    // given its own case.
    return Modes::SUDOKU_9x9_EXPERT;
}

std::string CustomPuzzle::Message(Problem problem, const std::string& detail) {
    switch (problem) {
        case Problem::Empty:
            return platform::Tr("The board is empty: paste a puzzle or place some toppings.");
        case Problem::WrongCharacter:
            // The detail is joined on after Tr, so the text passed for translation stays the same
            // whatever the character.
            return platform::Tr("Only 1 to 9, and 0 or . for an empty tile, can be read, not ") +
                   detail + ".";
        case Problem::WrongLength:
            return platform::Tr("A puzzle has 81 tiles; this one has ") + detail + ".";
        case Problem::Clash:
            return platform::Tr("Two of the same topping share a row, a column or a box.");
        case Problem::NoSolution:
            return platform::Tr("This puzzle has no solution.");
        case Problem::SeveralSolutions:
            return platform::Tr(
                "This puzzle has more than one solution: add toppings until only one is left.");
    }
    return {};
}
