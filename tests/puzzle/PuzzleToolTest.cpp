// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the built sudoku-pizzeria-puzzle program on given input and checks
// what it prints and how it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BoardText.h"
#include "platform/Random.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGenerator.h"
#include "puzzle/SudokuSolver.h"

namespace {

// Runs the tool's generate, solve and daily commands as a user would, through the shell, and
// checks their output and exit status. RunTool writes the given input to a temporary file,
// connects all three standard streams to files, and returns what came out. Where the tool should
// agree with the game, the test makes the same boards in its own process with the puzzle library
// and compares the text. A status of -1 means the process did not exit normally.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps every byte as the tool wrote it, so comparisons with exact text are not
// altered by line end translation.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The role keeps the three files of a run apart by name, and mkstemp makes each path unique, so
// tests running at the same time do not share files.
std::string TempPath(const char* role) {
    std::string path = testing::TempDir() + "puzzle-tool-" + role + "-XXXXXX";
    const int fd = mkstemp(path.data());
    // Only the reserved name is needed; the shell and the streams open the file again by path.
    if (fd >= 0) {
        close(fd);
    }
    return path;
}

// Single-quoted for the shell.
std::string Quoted(const std::string& arg) {
    std::string quoted(1, '\'');
    for (char c : arg) {
        if (c == '\'') {
            quoted.append("'\\''");
        } else {
            quoted.push_back(c);
        }
    }
    quoted.push_back('\'');
    return quoted;
}

Result RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    const std::string in = TempPath("in");
    const std::string out = TempPath("out");
    const std::string err = TempPath("err");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(in, std::ios::binary) << input;
    // The program path is quoted like the arguments, since it may contain spaces.
    std::string command = Quoted(SP_PUZZLE_TOOL);
    for (const std::string& arg : args) {
        command.append(" ").append(Quoted(arg));
    }
    command.append(" < ").append(Quoted(in));
    command.append(" > ").append(Quoted(out));
    command.append(" 2> ").append(Quoted(err));
    const int raw = std::system(command.c_str());
    Result result;
    // The value from system is a wait status, not an exit code, and holds a code only after a
    // normal exit.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

constexpr const char* PUZZLE =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// The only filling of PUZZLE, in the same row by row order, so the two strings can be compared
// position by position.
constexpr const char* SOLUTION =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(PuzzleTool, GeneratesUniquePuzzlesOfEveryModeByIdOrName) {
    // The tool runs in another process, so the modes looked up here must be set up in this one as
    // well.
    Modes::Initialize();
    struct Case {
        const char* mode;
        int32_t id;
    };
    // Names are matched without regard to case, and a hyphen may stand for the space in "very
    // hard".
    const Case cases[] = {{"2", 2},         {"Tutorial", 2}, {"easy", 3},
                          {"MEDIUM", 4},    {"Hard", 5},     {"very hard", 6},
                          {"Very-Hard", 6}, {"Pro", 7},      {"7", 7}};
    for (const Case& c : cases) {
        const Result result = RunTool({"generate", "--mode", c.mode, "--count", "3"});
        ASSERT_EQ(result.status, 0) << c.mode << ": " << result.err;
        EXPECT_EQ(result.err, "");
        const SudokuLogic& logic = *Modes::GetMode(c.id)->logic;
        const std::vector<std::string> lines = Lines(result.out);
        ASSERT_EQ(lines.size(), 3u) << c.mode;
        for (const std::string& line : lines) {
            // The length is asserted before the line is parsed, so a short line stops the test
            // instead of giving a misshapen board.
            ASSERT_EQ(line.size(), static_cast<size_t>(logic.TileCount())) << c.mode;
            EXPECT_EQ(line.find_first_not_of(".123456789"), std::string::npos) << line;
            EXPECT_TRUE(SudokuSolver::SolveBoard(logic, ParseBoard(logic.Width(), line))) << line;
        }
    }
}

TEST(PuzzleTool, SameSeedPrintsTheGamesOwnPuzzlesAgain) {
    const Result first = RunTool({"generate", "--mode", "Pro", "--count", "4", "--seed", "42"});
    // The same request in the other spelling: options joined with an equals sign, in another
    // order, and the mode by number.
    const Result again = RunTool({"generate", "--seed=42", "--count=4", "--mode=7"});
    const Result other = RunTool({"generate", "--mode", "Pro", "--count", "4", "--seed", "43"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);

    // The puzzles the game itself makes from that seed, cell for cell.
    Modes::Initialize();
    // The constant says EXPERT, but this is the mode the tool calls Pro or 7.
    const ModeInfo& pro = *Modes::GetMode(Modes::SUDOKU_9x9_EXPERT);
    // The generator draws from this shared source, so it is seeded right before use. It is not
    // seeded again in the loop: the second puzzle continues with the draws left by the first, just
    // as in one run of the tool.
    platform::Random::Shared().Seed(42);
    std::string expected;
    for (int i = 0; i < 4; ++i) {
        expected += FormatBoard(SudokuGenerator::GenerateBoard(*pro.logic, pro.difficulty)) + "\n";
    }
    EXPECT_EQ(first.out, expected);
}

TEST(PuzzleTool, PrintsTheDailyPizzaOfADateAsTheGameMakesIt) {
    const Result result = RunTool({"daily", "2024-03-05"});
    ASSERT_EQ(result.status, 0) << result.err;
    const CivilDate date{2024, 3, 5};
    // The output is two lines, the board and then the name of the mode chosen for that date.
    EXPECT_EQ(result.out, FormatBoard(DailyPuzzle::Generate(date)) + "\n" +
                              DailyPuzzle::ModeOf(date).name + "\n");
    // No seed is given, so the date alone must fix the puzzle: the same day repeats and the next
    // day differs.
    EXPECT_EQ(RunTool({"daily", "2024-03-05"}).out, result.out);
    EXPECT_NE(RunTool({"daily", "2024-03-06"}).out, result.out);
}

TEST(PuzzleTool, SolvesEachLineInTheGamesSearchOrder) {
    // Both a dot and 0 stand for an empty tile. The length of each line gives its grid size, so
    // one input can mix sizes.
    const std::string input = std::string(PUZZLE) + "\n" +
                              "..343412..434321\n"  // 1 and 2 swap: two solutions
                              "1..1000000000000\n"  // givens conflict
                              "123....4........\n"  // (3,0) has no candidate: none
                              "1234341221434321\n"  // full and valid
                              "1234123412341234\n"  // full, columns repeat
                              "0........\n"         // 3x3 Latin square
                              "....................................\n";  // empty 6x6
    const Result result = RunTool({"solve"}, input);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // One answer for each line, in input order. For several solutions the first in ascending order
    // is printed: in the second line the first tile can be 1 or 2, so the answer starts with 12.
    // An unsolvable puzzle gets a dash.
    const std::vector<std::string> expected = {
        std::string("unique ") + SOLUTION,
        "multiple 1234341221434321",
        "none -",
        "none -",
        "unique 1234341221434321",
        "none -",
        "multiple 123231312",
        "multiple 123456456123214365365214531642642531",
    };
    EXPECT_EQ(Lines(result.out), expected);
}

TEST(PuzzleTool, ToleratesWindowsLineEndsTrailingBlanksAndBlankLines) {
    const Result result =
        RunTool({"solve"}, std::string(PUZZLE) + " \t\r\n\r\n   \n..343412..434321\r\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Lines(result.out), (std::vector<std::string>{std::string("unique ") + SOLUTION,
                                                           "multiple 1234341221434321"}));
}

TEST(PuzzleTool, MalformedLinesAreNamedByNumberAndTheOthersStillAnswered) {
    const std::string input =
        "..34341221434321\n"
        "..3434122143432\n"    // 15 cells
        "..34x41221434321\n"   // a letter
        " ..34341221434321\n"  // a leading blank is a cell
        "..74341221434321\n"   // 7 on a 4x4 grid
        "1234341221434321";    // no final newline
    const Result result = RunTool({"solve"}, input);
    // One bad line is enough for status 2, even though the good ones were answered.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(Lines(result.out),
              (std::vector<std::string>{"unique 1234341221434321", "unique 1234341221434321"}));
    const std::vector<std::string> errors = Lines(result.err);
    // Asserted first because the checks below index up to errors[3].
    ASSERT_EQ(errors.size(), 4u) << result.err;
    EXPECT_NE(errors[0].find("line 2: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("got 15"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("line 3: character 5 is 'x'"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("line 4: "), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("line 5: character 3 is 7"), std::string::npos) << errors[3];
}

TEST(PuzzleTool, EmptyInputPrintsNothing) {
    const Result result = RunTool({"solve"}, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}

// Nothing may reach standard output on a usage error, so a script reading it never takes an error
// message for a puzzle.
TEST(PuzzleTool, UsageErrorsEndWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Some cases differ from valid input by little: "--mode=" has an empty value and must not take
    // the next word instead, "3x" starts with a number, and "2024-3-05" lacks a digit. February 30
    // has the right form but is not in the calendar.
    const Case cases[] = {
        {{}, "Usage:"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"shuffle"}, "unknown command 'shuffle'"},
        {{"generate"}, "--mode is required"},
        {{"generate", "--mode"}, "option '--mode' needs a mode"},
        {{"generate", "--mode=", "Pro"}, "option '--mode' needs a mode"},
        {{"solve", "--count", "2"}, "--count only goes with generate"},
        {{"generate", "--mode", "8"}, "unknown mode '8'"},
        {{"generate", "--mode", "Expert"}, "unknown mode 'Expert'"},
        {{"generate", "--mode", "Pro", "--count", "0"}, "--count must be"},
        {{"generate", "--mode", "Pro", "--count", "3x"}, "--count must be"},
        {{"generate", "--mode", "Pro", "--seed", "-1"}, "--seed must be"},
        {{"generate", "--mode", "Pro", "--fast"}, "unknown option '--fast'"},
        {{"solve", "puzzles.txt"}, "unexpected argument 'puzzles.txt'"},
        {{"daily"}, "expected one date"},
        {{"daily", "2024-02-30"}, "not a date"},
        {{"daily", "2024-3-05"}, "not a date"},
        {{"daily", "2024-13-01"}, "not a date"},
    };
    for (const Case& c : cases) {
        const Result result = RunTool(c.args);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_EQ(result.out, "") << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

TEST(PuzzleTool, HelpAndVersion) {
    for (const char* help : {"--help", "-h"}) {
        const Result result = RunTool({help});
        EXPECT_EQ(result.status, 0);
        EXPECT_NE(result.out.find("generate --mode MODE [--count N] [--seed S]"),
                  std::string::npos);
        EXPECT_NE(result.out.find("solve"), std::string::npos);
    }
    // Help wins over the missing --mode, which would otherwise end with status 2.
    EXPECT_EQ(RunTool({"generate", "--help"}).status, 0);
    const Result version = RunTool({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the beginning is fixed, the program name and the version set by the build; more text
    // may follow the first line.
    EXPECT_EQ(version.out.rfind(std::string("sudoku-pizzeria-puzzle ") + SP_VERSION + "\n", 0), 0u);
}

}  // namespace
