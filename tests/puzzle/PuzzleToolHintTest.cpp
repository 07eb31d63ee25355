// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the built sudoku-pizzeria-puzzle program's hint, grade and grades
// commands and checks what they print and how they end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the tool in a shell with its output sent to temporary files, then compares exit status,
// standard output and standard error with what each command should give. RunTool does the work for
// each test: it quotes the arguments, runs the command, reads both files back and deletes them.
// The status stays -1 unless the process ended normally, so a crash cannot pass for one of the
// expected statuses, 0 for an answer and 2 for a usage error.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
    std::string quoted(1, '\'');
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

Result RunTool(const std::vector<std::string>& args) {
    std::string out = testing::TempDir() + "puzzle-hint-out-XXXXXX";
    std::string err = testing::TempDir() + "puzzle-hint-err-XXXXXX";
    for (std::string* path : {&out, &err}) {
        // Replaces the six X in place, so the string must be writable, and creates the file to
        // reserve the name. The descriptor is closed at once because the shell opens the file by
        // name.
        const int fd = mkstemp(path->data());
        if (fd >= 0) {
            close(fd);
        }
    }
    std::string command = Quoted(SP_PUZZLE_TOOL);
    for (const std::string& arg : args) {
        command.append(" ").append(Quoted(arg));
    }
    // With no input to wait for, a command that reads standard input sees its end immediately
    // instead of hanging the test.
    command.append(" < /dev/null > ").append(Quoted(out)).append(" 2> ").append(Quoted(err));
    const int raw = std::system(command.c_str());
    Result result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

// A final newline adds no empty last element, so "a\nb\n" gives two lines, but an empty line in
// the middle is kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Tiles are listed row by row from the top left, with a dot for an empty one; 81 characters make a
// 9x9 grid.
constexpr const char* PUZZLE =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// A "Pro" puzzle after its first singles: 1 in the middle left box is
// held to row 4 (r4c1 or r4c3), so it leaves r4c8; no single is left.
constexpr const char* REMOVAL_PUZZLE =
    "41.7.56..63....7..7..36..42.....38.632.61..7.9.64.....26...7..8......26...32.6.57";
// A "Pro" puzzle of seed 99 that takes an XY-wing.
constexpr const char* HARD_PUZZLE =
    ".3.7.....2.8.5.9...17..9..5...8.6.3.1.......8.9.1.7...4..9..21...2.7.8.4.....4.9.";

TEST(PuzzleToolHint, PrintsTheSimplestStepAndItsSentence) {
    // The expected lines are the whole output: the move in short form, with rows and columns
    // counted from 1, then its sentence.
    struct Case {
        std::string line;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // 8 is in row 3 and column 4, which leaves the top middle box one tile.
        {PUZZLE,
         {"hidden-single place 8 r1c6",
          "Only this tile of the box can take topping 8, so topping 8 goes here."}},
        {REMOVAL_PUZZLE,
         {"pointing remove 1 r4c8",
          "Topping 1 must go in one of these two tiles of the box, so "
          "it cannot go anywhere else in their row."}},
        {"1234341221434321", {"solved", "Every tile is filled: the pizza is finished."}},
        {"................", {"none", "No technique applies here: the next tile needs trial."}},
        {"11..............",
         {"no-solution", "These toppings cannot all stay: the puzzle has no solution."}},
    };
    // A solved, stuck or contradictory puzzle still gets status 0, since the line was well formed
    // and the command had an answer for it.
    for (const Case& c : cases) {
        const Result result = RunTool({"hint", c.line});
        EXPECT_EQ(result.status, 0) << c.line << ": " << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(Lines(result.out), c.expected) << c.line;
    }
}

TEST(PuzzleToolHint, GradesByTheHardestTechniqueNeeded) {
    struct Case {
        std::string line;
        const char* grade;
    };
    // The empty grid and the grid with 1 twice in its first row have no technique to name, so they
    // check the words used in place of one.
    const Case cases[] = {
        {PUZZLE, "hidden-single"},           {HARD_PUZZLE, "xy-wing"},
        {"................", "needs-trial"}, {"1234341221434321", "none"},
        {"1.1.............", "no-solution"},
    };
    for (const Case& c : cases) {
        const Result result = RunTool({"grade", c.line});
        EXPECT_EQ(result.status, 0) << c.line << ": " << result.err;
        EXPECT_EQ(result.out, std::string(c.grade) + "\n") << c.line;
    }
}

TEST(PuzzleToolHint, BadLinesAndArgumentsAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Characters are counted from 1 in the messages, and the length of the line sets the largest
    // value: 16 cells make a 4x4 grid, so 7 is refused.
    const Case cases[] = {
        {{"hint"}, "hint: the puzzle LINE is missing"},
        {{"hint", "123"},
         "hint: expected 9, 16, 36 or 81 cells (a 3x3, 4x4, 6x6 or 9x9 grid), got 3"},
        {{"hint", PUZZLE, "again"}, "hint: unexpected argument 'again'"},
        {{"grade", "..34x41221434321"}, "grade: character 5 is 'x'"},
        {{"grade", "..74341221434321"}, "grade: character 3 is 7, more than the 4 values"},
        {{"grades", "Pro"}, "grades: expected MODE COUNT [SEED]"},
        {{"grades", "Expert", "10"}, "grades: unknown mode 'Expert'"},
        {{"grades", "Pro", "0"}, "grades: COUNT must be"},
        // A negative seed reads as an option unless "--" comes first.
        {{"grades", "Pro", "10", "--", "-3"}, "grades: SEED must be"},
        {{"grades", "Pro", "10", "-3"}, "unknown option '-3'"},
    };
    for (const Case& c : cases) {
        const Result result = RunTool(c.args);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_EQ(result.out, "") << c.message;
        // The message may stand anywhere in the error text, so usage lines around it do not
        // matter.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

TEST(PuzzleToolHint, GradesCountsEveryGeneratedPuzzleOnceAndRepeatsWithTheSeed) {
    const Result first = RunTool({"grades", "Very Hard", "40", "7"});
    // The same mode by its number: this checks both that the name and the number agree and that
    // the seed repeats the counts.
    const Result again = RunTool({"grades", "6", "40", "7"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    const std::vector<std::string> lines = Lines(first.out);
    // One heading and twelve counts. This must hold before the fixed indexes below are used.
    ASSERT_EQ(lines.size(), 13u) << first.out;
    EXPECT_EQ(lines[0], "Very Hard: 40 puzzles by their hardest technique");
    // With a start position of 0, rfind can only match at the beginning, which makes it a prefix
    // test.
    EXPECT_EQ(lines[1].rfind("hidden-single ", 0), 0u);
    EXPECT_EQ(lines[12].rfind("needs-trial ", 0), 0u);
    // The count follows the last space of each line. A sum of 40 shows that no puzzle was dropped
    // or counted under two headings.
    int total = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        total += std::stoi(lines[i].substr(lines[i].find_last_of(' ') + 1));
    }
    EXPECT_EQ(total, 40);
}

// Asking for help is no error, so the text is expected on standard output with status 0.
TEST(PuzzleToolHint, HelpNamesTheNewCommands) {
    const Result result = RunTool({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* usage : {"hint LINE", "grade LINE", "grades MODE COUNT [SEED]"}) {
        EXPECT_NE(result.out.find(usage), std::string::npos) << usage;
    }
}

}  // namespace
