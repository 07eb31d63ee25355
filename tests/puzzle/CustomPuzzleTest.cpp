// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "puzzle/CustomPuzzle.h"
#include "puzzle/Modes.h"

namespace {

using Problem = CustomPuzzle::Problem;

// Solved by hidden singles alone.
constexpr const char* EASY =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Logic gets stuck on it: the rest needs trial.
constexpr const char* TRIAL =
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..";

// `line` with tile `at` replaced by `c`.
std::string With(const std::string& line, size_t at, char c) {
    // Works on a copy, so calls can be nested, as in With(With(DOTS, 8, '1'), 0, '1'), without
    // changing DOTS.
    std::string changed = line;
    // Replaces one character by one copy of `c`, so the line keeps its length and a case built
    // with it is never refused for its length.
    changed.replace(at, 1, 1, c);
    return changed;
}

// The first rows as given, then empty tiles up to 81.
std::string Rows(const std::string& first) {
    std::string line = first;
    // `first` must not be longer than 81: the subtraction is unsigned and would wrap to a huge
    // count. "12345678.........9" has 18 characters, so 63 dots follow.
    line.append(81 - first.size(), '.');
    return line;
}

// Must stay below Rows, which fills it with 81 dots when the program starts.
const std::string DOTS = Rows("");

// Each text has to be refused with its own problem and its exact message, and a refusal must leave
// neither a mode nor a line behind.
TEST(CustomPuzzle, RefusesEachBadLineWithItsMessage) {
    const std::string easy = EASY;
    struct Case {
        const char* name;
        std::string text;
        Problem problem;
        const char* message;
    };
    // An offset is row * 9 + column: 4 and 76 are both column 4, in rows 0 and 8, while 10 is row
    // 1, column 1. Dropping the first character of EASY also shifts its third row to "98....6.8",
    // which has two 8s, so that case expects the length to be reported rather than the clash.
    const Case cases[] = {
        {"nothing", "", Problem::Empty,
         "The board is empty: paste a puzzle or place some toppings."},
        {"only empty tiles", std::string(81, '0'), Problem::Empty,
         "The board is empty: paste a puzzle or place some toppings."},
        {"a letter", With(easy, 80, 'x'), Problem::WrongCharacter,
         "Only 1 to 9, and 0 or . for an empty tile, can be read, not \"x\"."},
        {"a control character", With(easy, 3, '\x01'), Problem::WrongCharacter,
         "Only 1 to 9, and 0 or . for an empty tile, can be read, not #1."},
        {"a tile short", easy.substr(1), Problem::WrongLength,
         "A puzzle has 81 tiles; this one has 80."},
        {"a tile over", easy + '5', Problem::WrongLength,
         "A puzzle has 81 tiles; this one has 82."},
        {"a row clash", With(With(DOTS, 8, '1'), 0, '1'), Problem::Clash,
         "Two of the same topping share a row, a column or a box."},
        {"a column clash", With(With(DOTS, 4, '7'), 76, '7'), Problem::Clash,
         "Two of the same topping share a row, a column or a box."},
        // Neither row nor column: only the box sees it.
        {"a box clash", With(With(DOTS, 0, '3'), 10, '3'), Problem::Clash,
         "Two of the same topping share a row, a column or a box."},
        // The last tile of the first row can hold nothing: 1-8 beside it,
        // 9 below it.
        {"no solution", Rows("12345678.........9"), Problem::NoSolution,
         "This puzzle has no solution."},
        {"several solutions", With(DOTS, 40, '5'), Problem::SeveralSolutions,
         "This puzzle has more than one solution: add toppings until only one is left."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CustomPuzzle::Checked checked = CustomPuzzle::Check(c.text);
        // Stops here if the line was accepted, because the next check dereferences the optional.
        ASSERT_TRUE(checked.problem.has_value());
        EXPECT_EQ(*checked.problem, c.problem);
        EXPECT_EQ(checked.message, c.message);
        EXPECT_EQ(checked.mode, nullptr);
        EXPECT_TRUE(checked.line.empty());
    }
}

// Rebuilds EASY as someone might paste it: indented, with a gap, zeros for dots and Windows line
// ends. Check must reduce it to the plain 81 characters.
TEST(CustomPuzzle, ReadsRowsWithSpacesAndZerosAsTheSameLine) {
    std::string rows;
    for (int y = 0; y < 9; ++y) {
        std::string row = std::string(EASY).substr(static_cast<size_t>(y) * 9, 9);
        for (char& c : row) {
            c = c == '.' ? '0' : c;
        }
        // The second append takes the row from position 3 to its end, not its first three
        // characters. The first row becomes "  530 070000" plus the line end.
        rows.append("  ").append(row, 0, 3).append(" ").append(row, 3).append("\r\n");
    }
    const CustomPuzzle::Checked checked = CustomPuzzle::Check(rows);
    ASSERT_FALSE(checked.problem.has_value()) << checked.message;
    // EASY is written with dots, so this also proves that zeros come back as dots.
    EXPECT_EQ(checked.line, EASY);
    EXPECT_EQ(CustomPuzzle::LineOf(checked.clues), EASY);
    // x is the column: the second character is the first row's second tile.
    EXPECT_EQ(checked.clues(1, 0), 3);
    // Column 0 of row 1 is character 9 of the line, a 6; swapped coordinates would give the 3
    // checked above.
    EXPECT_EQ(checked.clues(0, 1), 6);
}

// Two real puzzles go through the whole of Check first; then grades made by hand cover the
// techniques that those two do not reach.
TEST(CustomPuzzle, PlaysAtTheModeOfItsGrade) {
    const CustomPuzzle::Checked easy = CustomPuzzle::Check(EASY);
    ASSERT_NE(easy.mode, nullptr);
    EXPECT_EQ(easy.mode->id, Modes::SUDOKU_9x9_EASY);
    const CustomPuzzle::Checked trial = CustomPuzzle::Check(TRIAL);
    ASSERT_NE(trial.mode, nullptr);
    EXPECT_EQ(trial.grade.kind, PuzzleGrade::Kind::NeedsTrial);
    EXPECT_EQ(trial.mode->id, Modes::SUDOKU_9x9_EXPERT);

    struct Case {
        // Empty when no technique was needed, which still has to map to the easy mode.
        std::optional<Technique> hardest;
        int32_t mode = 0;
    };
    const Case cases[] = {
        {std::nullopt, Modes::SUDOKU_9x9_EASY},
        {Technique::HiddenSingle, Modes::SUDOKU_9x9_EASY},
        {Technique::NakedSingle, Modes::SUDOKU_9x9_EASY},
        {Technique::Pointing, Modes::SUDOKU_9x9_MEDIUM},
        {Technique::BoxLineReduction, Modes::SUDOKU_9x9_MEDIUM},
        {Technique::NakedPair, Modes::SUDOKU_9x9_HARD},
        {Technique::HiddenTriple, Modes::SUDOKU_9x9_HARD},
        {Technique::XWing, Modes::SUDOKU_9x9_VERY_HARD},
        {Technique::XYWing, Modes::SUDOKU_9x9_VERY_HARD},
    };
    for (const Case& c : cases) {
        PuzzleGrade grade;
        // Only the hardest technique is set; the other fields keep their defaults, so the mode can
        // differ between cases only because of it.
        grade.hardest = c.hardest;
        EXPECT_EQ(CustomPuzzle::ModeIdFor(grade), c.mode)
            << (c.hardest ? TechniqueName(*c.hardest) : "none");
    }
}

}  // namespace
