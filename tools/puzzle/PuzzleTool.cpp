// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PuzzleTool.h"

#include <array>
#include <cctype>
#include <charconv>
#include <iomanip>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include "platform/Random.h"
#include "programs/command-line/CommandLine.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/LogicalSolver.h"
#include "puzzle/Modes.h"
#include "puzzle/PuzzleGrade.h"
#include "puzzle/StepSentence.h"
#include "puzzle/Sudoku3x3Logic.h"
#include "puzzle/Sudoku4x4Logic.h"
#include "puzzle/Sudoku6x6Logic.h"
#include "puzzle/Sudoku9x9Logic.h"
#include "puzzle/SudokuGenerator.h"
#include "puzzle/SudokuSolver.h"

namespace {

constexpr const char* NAME = "sudoku-pizzeria-puzzle";
// Used both for bad arguments and for malformed puzzle lines read by solve.
constexpr int USAGE_ERROR = 2;

constexpr const char* USAGE =
    "Usage:\n"
    "  sudoku-pizzeria-puzzle generate --mode MODE [--count N] [--seed S]\n"
    "  sudoku-pizzeria-puzzle solve < puzzles.txt\n"
    "  sudoku-pizzeria-puzzle hint LINE\n"
    "  sudoku-pizzeria-puzzle grade LINE\n"
    "  sudoku-pizzeria-puzzle grades MODE COUNT [SEED]\n"
    "  sudoku-pizzeria-puzzle daily YYYY-MM-DD\n"
    "  sudoku-pizzeria-puzzle -h | --help | --version\n"
    "\n"
    "generate  prints N new puzzles of a mode (1 by default), one per line.\n"
    "          MODE is a mode id or name: 2 Tutorial (4x4), 3 Easy, 4 Medium,\n"
    "          5 Hard, 6 \"Very Hard\", 7 Pro (9x9); names ignore case, spaces\n"
    "          and dashes. The same seed S prints the same puzzles.\n"
    "solve     reads puzzles from standard input, one per line, and prints for\n"
    "          each 'none', 'unique' or 'multiple', a space, and the first\n"
    "          solution in the game's search order (or '-' when there is none).\n"
    "          Givens that repeat a value in a row, column or box have none.\n"
    "hint      prints the next step a person would take on the puzzle LINE,\n"
    "          always the simplest there is, on two lines: first the technique\n"
    "          and what it does, 'place V rRcC' or 'remove V rRcC rRcC ...' (one\n"
    "          'remove' group per value; rows and columns counted from 1), then a\n"
    "          sentence for the player. 'solved', 'none' (no technique applies:\n"
    "          the next tile needs trial) or 'no-solution' when there is no step.\n"
    "grade     prints the hardest technique the puzzle LINE needs, 'needs-trial'\n"
    "          when logic alone cannot finish it, 'no-solution' when the givens\n"
    "          contradict each other, or 'none' for a full grid.\n"
    "grades    generates COUNT puzzles of MODE (from SEED, when given) and\n"
    "          prints how many have each grade.\n"
    "          Techniques, simplest first: hidden-single, naked-single,\n"
    "          pointing, box-line, naked-pair, hidden-pair, naked-triple,\n"
    "          hidden-triple, x-wing, swordfish, xy-wing.\n"
    "daily     prints the daily pizza of a UTC day, the puzzle every copy of\n"
    "          the game plays that day, and a second line with its mode.\n"
    "\n"
    "A puzzle is one line of W*H cells, row by row from the top: '1'..'9' for a\n"
    "value, '.' or '0' for an empty cell. 9 characters make a 3x3 grid, 16 a\n"
    "4x4, 36 a 6x6 and 81 a 9x9 grid. Blank lines are skipped.\n"
    "\n"
    "An option's value follows it or an equals sign (--mode=Easy); -- ends the\n"
    "options.\n"
    "\n"
    "Exit status: 0 on success, 2 for a usage error or when a line is malformed\n"
    "(the other lines are still answered).\n";

// Returns the exit status, so a command can report and leave in a single statement.
int UsageError(std::ostream& err, const std::string& message) {
    err << NAME << ": " << message << "\n"
        << "Try '" << NAME << " --help'.\n";
    return USAGE_ERROR;
}

// Letters lowered; spaces, dashes and underscores dropped, so "Very Hard",
// "very-hard" and "VERYHARD" name the same mode.
std::string Normalized(const std::string& name) {
    std::string result;
    for (char c : name) {
        if (c != ' ' && c != '-' && c != '_') {
            // The cast matters: tolower is undefined for negative values, which a plain char may
            // hold for non-ASCII bytes.
            result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return result;
}

// Accepts the text only when all of it is a number that fits T. Leading blanks and a plus sign are
// refused by from_chars.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12x" stops before the end, and a number too large for T sets ec. Both give nullopt, never a
    // partial value.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Tries the text as an id first, so digits are never compared with mode names. The result points
// into the table of Modes, which must be initialised, and is not the caller's to delete.
const ModeInfo* FindMode(const std::string& text) {
    if (const auto id = ParseNumber<int32_t>(text)) {
        return Modes::GetMode(*id);
    }
    for (const auto& mode : Modes::modes) {
        // The table can hold empty slots, so each entry is checked before its name is read.
        if (mode != nullptr && Normalized(mode->name) == Normalized(text)) {
            return mode.get();
        }
    }
    return nullptr;
}

// The reverse of ParseLine. One character per cell works because values do not go above 9.
std::string Format(const Board& board, char empty) {
    std::string text;
    for (int32_t y = 0; y < board.Height(); ++y) {
        for (int32_t x = 0; x < board.Width(); ++x) {
            const int32_t value = board(x, y);
            text += value == 0 ? empty : static_cast<char>('0' + value);
        }
    }
    return text;
}

// Takes the whole parsed line, not just the words, because this command alone has options. All of
// them are checked before anything is printed, so a usage error leaves the output empty.
int Generate(const CommandLine::Parsed& line, std::ostream& out, std::ostream& err) {
    if (line.operands.size() > 1) {
        return UsageError(err, "generate: unexpected argument '" + line.operands[1] + "'");
    }
    const std::optional<std::string> modeText = line.Value("mode");
    const std::optional<std::string> countText = line.Value("count");
    const std::optional<std::string> seedText = line.Value("seed");
    if (!modeText) {
        return UsageError(err, "generate: --mode is required");
    }
    const ModeInfo* mode = FindMode(*modeText);
    if (mode == nullptr) {
        return UsageError(err, "generate: unknown mode '" + *modeText +
                                   "' (2..7, or Tutorial, Easy, Medium, Hard, Very Hard, Pro)");
    }
    int32_t count = 1;
    if (countText) {
        const auto parsed = ParseNumber<int32_t>(*countText);
        if (!parsed || *parsed < 1) {
            return UsageError(err, "generate: --count must be a whole number of at least 1, not '" +
                                       *countText + "'");
        }
        count = *parsed;
    }
    if (seedText) {
        const auto parsed = ParseNumber<uint64_t>(*seedText);
        if (!parsed) {
            return UsageError(err, "generate: --seed must be a whole number from 0 to " +
                                       std::to_string(UINT64_MAX) + ", not '" + *seedText + "'");
        }
        // Seeded once, before the loop, so the puzzles follow from one sequence: with the same
        // seed, --count 3 begins with the puzzle that --count 1 prints.
        platform::Random::Shared().Seed(*parsed);
    }
    for (int32_t i = 0; i < count; ++i) {
        out << Format(SudokuGenerator::GenerateBoard(*mode->logic, mode->difficulty), '.') << '\n';
    }
    out.flush();
    // Tested after the flush, so a failed write, such as to a full disk, ends in status 1.
    return out ? 0 : 1;
}

// The rules for a line length, or null.
const SudokuLogic* LogicForLength(size_t length) {
    // Static, because callers keep the returned pointer after this function is left.
    static const Sudoku3x3Logic l3;
    static const Sudoku4x4Logic l4;
    static const Sudoku6x6Logic l6;
    static const Sudoku9x9Logic l9;
    const SudokuLogic* const logics[] = {&l3, &l4, &l6, &l9};
    for (const SudokuLogic* logic : logics) {
        if (static_cast<size_t>(logic->TileCount()) == length) {
            return logic;
        }
    }
    return nullptr;
}

// Parses one line into board, or answers what is wrong with it.
std::optional<std::string> ParseLine(const std::string& line, const SudokuLogic*& logic,
                                     Board& board) {
    // The length alone selects the grid. logic is null after a wrong length, and after a later
    // error board may be partly filled, so callers use both only when nullopt comes back.
    logic = LogicForLength(line.size());
    if (logic == nullptr) {
        return "expected 9, 16, 36 or 81 cells (a 3x3, 4x4, 6x6 or 9x9 grid), got " +
               std::to_string(line.size());
    }
    // Starts with all cells at 0, so the loop can simply skip the empty ones.
    board = Board(logic->Width(), logic->Height(), 0);
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const std::string where = "character " + std::to_string(i + 1);
        if (c == '.' || c == '0') {
            continue;
        }
        if (c < '1' || c > '9') {
            return where + " is '" + std::string(1, c) + "', not '1'..'9', '.' or '0'";
        }
        const int32_t value = c - '0';
        // On a 16-character line a 5 passes the digit check above but is refused here, as a 4x4
        // grid stops at 4.
        if (value > logic->MaxValue()) {
            return where + " is " + std::string(1, c) + ", more than the " +
                   std::to_string(logic->MaxValue()) + " values of a " +
                   std::to_string(logic->Width()) + "x" + std::to_string(logic->Height()) + " grid";
        }
        const int32_t width = logic->Width();
        // Character 10, counted from 0, of a 9-wide grid goes to x = 1, y = 1.
        board(static_cast<int32_t>(i) % width, static_cast<int32_t>(i) / width) = value;
    }
    return std::nullopt;
}

int Solve(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
          std::ostream& err) {
    if (args.size() > 1) {
        return UsageError(err, "solve: unexpected argument '" + args[1] +
                                   "' (puzzles are read from standard input)");
    }
    // Remembers that some line was malformed while the rest are still answered.
    int status = 0;
    std::string line;
    // The count goes up in the loop header, so skipped blank lines are included and the number in
    // an error matches the input.
    for (int64_t number = 1; std::getline(in, line); ++number) {
        // Lines from Windows end in "\r", and copied lines often carry
        // trailing blanks: neither is part of the puzzle.
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        const SudokuLogic* logic = nullptr;
        Board board;
        if (const auto problem = ParseLine(line, logic, board)) {
            out.flush();  // keeps answers and errors in input order on a terminal
            err << NAME << ": line " << number << ": " << *problem << "\n";
            status = USAGE_ERROR;
            continue;
        }
        // The game's search takes givens as they are, so a full grid that
        // breaks the rules would count as its own unique solution; a puzzle
        // whose givens conflict has no solution.
        std::optional<Board> solution;
        // When Valid fails, the search is not run and solution stays empty, which prints "none".
        // When the search returns false but has set solution, there is more than one.
        const bool unique =
            logic->Valid(board) && SudokuSolver::SolveBoard(*logic, board, solution);
        out << (unique     ? "unique"
                : solution ? "multiple"
                           : "none")
            << ' ' << (solution ? Format(*solution, '.') : "-") << '\n';
    }
    out.flush();
    // A failed write takes precedence over the status for malformed lines.
    return out ? status : 1;
}

// "r3c7": rows and columns counted from 1, as players count them.
std::string CellName(int32_t x, int32_t y) {
    std::string name("r");
    // The row comes first, though the parameters are x, y: x = 6, y = 2 gives "r3c7".
    name.append(std::to_string(y + 1)).append("c").append(std::to_string(x + 1));
    return name;
}

// The first line of a hint, for programs: the technique, then what it does.
std::string StepLine(const SolveStep& step) {
    std::string line(TechniqueName(step.technique));
    // A step either places a value or removes candidates. A placement is complete here and never
    // reaches the loop.
    if (step.placement) {
        return line + " place " + std::to_string(step.placement->value) + " " +
               CellName(step.placement->x, step.placement->y);
    }
    // Going through the values in turn groups the removals, whatever order the step lists them in.
    // Removing 4 at r1c2, 7 at r1c3 and 4 at r5c2 gives " remove 4 r1c2 r5c2 remove 7 r1c3".
    for (int32_t v = 1; v <= 9; ++v) {
        bool any = false;
        for (const CellValue& e : step.eliminations) {
            if (e.value == v) {
                // The "remove" heading is written only once a cell for this value turns up, so
                // values without one leave no trace.
                if (!any) {
                    line.append(" remove ").append(std::to_string(v));
                }
                line.append(" ").append(CellName(e.x, e.y));
                any = true;
            }
        }
    }
    return line;
}

// The one puzzle argument of hint and grade, parsed, or the exit status of
// a usage error.
std::optional<int> ReadPuzzleArgument(const std::vector<std::string>& args, std::ostream& err,
                                      const SudokuLogic*& logic, Board& board) {
    // args[0] is the command word, which Run guarantees. It is used to start each message. Note
    // the result: nullopt means the puzzle was read, a value means stop with that status.
    const std::string& command = args[0];
    if (args.size() < 2) {
        return UsageError(err, command + ": the puzzle LINE is missing");
    }
    if (args.size() > 2) {
        return UsageError(err, command + ": unexpected argument '" + args[2] + "'");
    }
    if (const auto problem = ParseLine(args[1], logic, board)) {
        return UsageError(err, command + ": " + *problem);
    }
    return std::nullopt;
}

// The tool reaches no topping catalogue (that lives above the puzzle rules
// and needs a player's save), so values are named by number.
std::string ToppingByNumber(int32_t value) {
    return "topping " + std::to_string(value);
}

int Hint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const SudokuLogic* logic = nullptr;
    Board board;
    if (const auto status = ReadPuzzleArgument(args, err, logic, board)) {
        return *status;
    }
    const LogicalSolver solver(*logic, board);
    // The state is asked only when there is no step, to tell the three reasons apart: finished,
    // contradictory, or beyond the known techniques. All of them are answers, so the exit status
    // stays 0.
    if (const std::optional<SolveStep> step = solver.NextStep()) {
        out << StepLine(*step) << '\n' << StepSentence(*step, ToppingByNumber) << '\n';
    } else if (solver.GetState() == LogicalSolver::State::Solved) {
        out << "solved\nEvery tile is filled: the pizza is finished.\n";
    } else if (solver.GetState() == LogicalSolver::State::Broken) {
        out << "no-solution\nThese toppings cannot all stay: the puzzle has no solution.\n";
    } else {
        out << "none\nNo technique applies here: the next tile needs trial.\n";
    }
    out.flush();
    return out ? 0 : 1;
}

int GradeOne(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const SudokuLogic* logic = nullptr;
    Board board;
    if (const auto status = ReadPuzzleArgument(args, err, logic, board)) {
        return *status;
    }
    // Contradictory and full grids also come back as grades with a name, so no case needs separate
    // handling here.
    out << GradePuzzle(*logic, board).Name() << '\n';
    out.flush();
    return out ? 0 : 1;
}

int Grades(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The command word counts too, so 3 means no seed and 4 means one. A name with a space must be
    // quoted or written as very-hard to stay one argument.
    if (args.size() < 3 || args.size() > 4) {
        return UsageError(err, "grades: expected MODE COUNT [SEED]");
    }
    const ModeInfo* mode = FindMode(args[1]);
    if (mode == nullptr) {
        return UsageError(err, "grades: unknown mode '" + args[1] +
                                   "' (2..7, or Tutorial, Easy, Medium, Hard, Very Hard, Pro)");
    }
    const auto count = ParseNumber<int32_t>(args[2]);
    if (!count || *count < 1) {
        return UsageError(
            err, "grades: COUNT must be a whole number of at least 1, not '" + args[2] + "'");
    }
    if (args.size() == 4) {
        const auto seed = ParseNumber<uint64_t>(args[3]);
        if (!seed) {
            return UsageError(err, "grades: SEED must be a whole number from 0 to " +
                                       std::to_string(UINT64_MAX) + ", not '" + args[3] + "'");
        }
        // Must happen before the first puzzle is generated, or the counts would not repeat for a
        // given seed.
        platform::Random::Shared().Seed(*seed);
    }
    // Indexed by the numeric value of a Technique, so those values must run from 0 without gaps up
    // to the size of ALL_TECHNIQUES. The braces start all counts at 0.
    std::array<int32_t, ALL_TECHNIQUES.size()> byTechnique{};
    int32_t needsTrial = 0;
    for (int32_t i = 0; i < *count; ++i) {
        const Board puzzle = SudokuGenerator::GenerateBoard(*mode->logic, mode->difficulty);
        const PuzzleGrade grade = GradePuzzle(*mode->logic, puzzle);
        // hardest is tested before it is read. Each puzzle adds to exactly one counter, so the
        // printed numbers sum to COUNT.
        if (grade.kind == PuzzleGrade::Kind::Logic && grade.hardest) {
            ++byTechnique[static_cast<size_t>(*grade.hardest)];
        } else {
            // A generated puzzle is never full and never contradicts itself.
            ++needsTrial;
        }
    }
    out << mode->name << ": " << *count << " puzzles by their hardest technique\n";
    for (Technique technique : ALL_TECHNIQUES) {
        // setw lasts for one item only, while left and right persist, so both are set again on
        // each row. 14 columns hold the longest name, such as hidden-single with 13.
        out << std::left << std::setw(14) << TechniqueName(technique) << ' ' << std::right
            << std::setw(6) << byTechnique[static_cast<size_t>(technique)] << '\n';
    }
    out << std::left << std::setw(14) << "needs-trial" << ' ' << std::right << std::setw(6)
        << needsTrial << '\n';
    out.flush();
    return out ? 0 : 1;
}

int Daily(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        return UsageError(err, "daily: expected one date, YYYY-MM-DD");
    }
    const std::string& text = args[1];
    // Each call checks the overall shape first, so substr never starts past the end. A wrong
    // length or a missing dash makes all three parts nullopt.
    const auto part = [&text](size_t at, size_t length) {
        return text.size() == 10 && text[4] == '-' && text[7] == '-'
                   ? ParseNumber<int32_t>(text.substr(at, length))
                   : std::nullopt;
    };
    const std::optional<int32_t> year = part(0, 4);
    const std::optional<int32_t> month = part(5, 2);
    const std::optional<int32_t> day = part(8, 2);
    // The order matters: the parts are tested before they are read, and the month before it is
    // passed to DaysInMonth. 2023-02-29 is refused because that month has 28 days.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
        *day > DailyPuzzle::DaysInMonth(*year, *month)) {
        return UsageError(err, "daily: '" + text + "' is not a date of the form YYYY-MM-DD");
    }
    const CivilDate date{*year, *month, *day};
    // Puzzle and mode are both worked out from the date alone, so no seed is taken.
    out << Format(DailyPuzzle::Generate(date), '.') << '\n'
        << DailyPuzzle::ModeOf(date).name << '\n';
    out.flush();
    return out ? 0 : 1;
}

}  // namespace

// args starts at the first real argument, without the program name. The streams are passed in, so
// a caller can supply input and capture output without a process.
int PuzzleTool::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    // Comes first because FindMode searches this table.
    Modes::Initialize();
    if (args.empty()) {
        err << USAGE;
        return USAGE_ERROR;
    }
    const CommandLine::Parsed parsed =
        CommandLine::Parse(args, {{"mode", "a mode"}, {"count", "a number"}, {"seed", "a number"}});
    // Checked before help and version, so a malformed option is reported even when --help is also
    // given.
    if (!parsed.error.empty()) {
        return UsageError(err, parsed.error);
    }
    if (parsed.help) {
        out << USAGE;
        return 0;
    }
    if (parsed.version) {
        out << CommandLine::VersionText(NAME);
        return 0;
    }
    if (parsed.operands.empty()) {
        return UsageError(err, "no command (generate, solve, hint, grade, grades or daily)");
    }
    // Both references point into parsed, which lives until the end of this function.
    const std::vector<std::string>& words = parsed.operands;
    const std::string& command = words[0];
    // Handled before the check below because it is the one command that takes options. For the
    // others any option is an error: solve --seed 4 answers that --seed only goes with generate.
    if (command == "generate") {
        return Generate(parsed, out, err);
    }
    if (!parsed.options.empty()) {
        return UsageError(err, "--" + parsed.options[0].first + " only goes with generate");
    }
    if (command == "solve") {
        return Solve(words, in, out, err);
    }
    if (command == "hint") {
        return Hint(words, out, err);
    }
    if (command == "grade") {
        return GradeOne(words, out, err);
    }
    if (command == "grades") {
        return Grades(words, out, err);
    }
    if (command == "daily") {
        return Daily(words, out, err);
    }
    return UsageError(
        err, "unknown command '" + command + "' (generate, solve, hint, grade, grades or daily)");
}
