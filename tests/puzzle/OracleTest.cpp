// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fast solver and generator against the plain backtracking of
// PlainSudoku on many boards and seeds: every answer, every kept solution
// and every generated puzzle must be the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>

#include "BoardText.h"
#include "PlainSudoku.h"
#include "platform/Random.h"
#include "puzzle/BandBoard.h"
#include "puzzle/CandidateBoard.h"
#include "puzzle/Modes.h"
#include "puzzle/Sudoku3x3Logic.h"
#include "puzzle/Sudoku4x4Logic.h"
#include "puzzle/Sudoku6x6Logic.h"
#include "puzzle/Sudoku9x9Logic.h"
#include "puzzle/SudokuGenerator.h"
#include "puzzle/SudokuSolver.h"

namespace {

#if SP_SANITIZE
constexpr int32_t SCALE_DOWN = 4;  // the sanitizer build runs several times slower
#else
constexpr int32_t SCALE_DOWN = 1;
#endif

// Calls of the plain search allowed per board; boards that need more are
// counted as skipped.
constexpr int64_t PLAIN_BUDGET = 30000;

std::string Describe(const Board& board) {
    std::string text;
    for (int32_t y = 0; y < board.Height(); ++y) {
        for (int32_t x = 0; x < board.Width(); ++x) {
            text += std::to_string(board(x, y)) + (x + 1 < board.Width() ? "," : "");
        }
        text += " / ";
    }
    return text;
}

struct SolverTally {
    int32_t exact = 0;    // compared with the exhaustive count
    int32_t limited = 0;  // compared with the count stopped at 2
    int32_t skipped = 0;
    int32_t unique = 0;
    int32_t none = 0;
    int32_t several = 0;
};

Board ToBoard(const BandBoard::Cells& cells) {
    Board board(9, 9);
    for (int32_t rank = 0; rank < BandBoard::CELLS; ++rank) {
        board(rank % 9, rank / 9) = cells[rank];
    }
    return board;
}

// The 9x9 search on its own: the exhaustive count, the rank-order count that
// takes over from the fewest-candidates one at once or after a few steps, and
// the first solution each of them meets.
void CompareBands(const Board& board, int64_t plainCount, bool exhaustive,
                  const std::optional<Board>& plainSolution) {
    if (exhaustive) {
        ASSERT_EQ(BandBoard(board).CountSolutions(INT32_MAX), plainCount) << Describe(board);
    }
    const int32_t limited = static_cast<int32_t>(std::min<int64_t>(plainCount, 2));
    for (int64_t budget : {0, 3}) {
        BandBoard bands(board);
        bands.SetStepBudget(budget);
        BandBoard::Cells first{};
        ASSERT_EQ(bands.CountSolutions(2, &first), limited) << Describe(board);
        if (budget == 0 && plainSolution) {
            ASSERT_EQ(ToBoard(first), *plainSolution) << Describe(board);
        }
        if (limited == 1) {
            ASSERT_EQ(ToBoard(first), *plainSolution) << Describe(board);
        }
    }
    BandBoard::Cells first{};
    ASSERT_EQ(BandBoard(board).CountInRankOrder(1, &first), plainSolution ? 1 : 0)
        << Describe(board);
    if (plainSolution) {
        ASSERT_EQ(ToBoard(first), *plainSolution) << Describe(board);
    }
    if (plainSolution) {
        BandBoard bands(board);
        BandBoard::Cells any{};
        bands.CountSolutions(2, &any);
        // Odd boards can make the count in any order wander past its budget.
        if (bands.MakeFirstInRankOrder(any)) {
            ASSERT_EQ(ToBoard(any), *plainSolution) << Describe(board);
        }
    }
    // Budgets that end its turns at different points, and none.
    for (int64_t budget : {0, 3, 40, 400, INT32_MAX}) {
        BandBoard bands(board);
        bands.SetStepBudget(budget);
        first = {};
        ASSERT_EQ(bands.CountWithFirst(2, first), limited) << Describe(board);
        if (plainSolution) {
            ASSERT_EQ(ToBoard(first), *plainSolution) << Describe(board) << " budget " << budget;
        }
    }
}

// Compares one board, unless the plain search gives up on it.
void CompareSolve(const SudokuLogic& logic, const Board& board, SolverTally& tally) {
    std::optional<Board> plainSolution;
    int64_t plainCount = 0;
    bool exhaustive = true;
    try {
        plainCount = plain::CountSolutions(logic, board, plainSolution, PLAIN_BUDGET);
    } catch (const plain::OutOfBudget&) {
        // Stopping at the second solution changes neither the answer nor the
        // first solution; it only spares the rest of the tree.
        exhaustive = false;
        try {
            Board work = board;
            int64_t budget = PLAIN_BUDGET;
            plainSolution.reset();
            plainCount = plain::AddNumber(logic, work, 0, true, plainSolution, budget, 2);
        } catch (const plain::OutOfBudget&) {
            ++tally.skipped;
            return;
        }
    }
    ++(exhaustive ? tally.exact : tally.limited);
    ++(plainCount == 0 ? tally.none : plainCount == 1 ? tally.unique : tally.several);

    std::optional<Board> solution;
    const bool unique = SudokuSolver::SolveBoard(logic, board, solution);
    ASSERT_EQ(unique, plainCount == 1) << Describe(board);
    ASSERT_EQ(SudokuSolver::SolveBoard(logic, board), unique) << Describe(board);
    ASSERT_EQ(solution.has_value(), plainSolution.has_value()) << Describe(board);
    if (solution) {
        ASSERT_EQ(*solution, *plainSolution) << Describe(board);
    }
    if (exhaustive) {
        CandidateBoard candidates(logic, board);
        ASSERT_EQ(candidates.CountSolutions(INT32_MAX), plainCount) << Describe(board);
    }

    // The rank-order search that takes over from the fewest-candidates one
    // on odd boards, on its own.
    CandidateBoard rankOrder(logic, board);
    rankOrder.SetStepBudget(0);
    std::vector<int32_t> first;
    ASSERT_EQ(rankOrder.CountSolutions(2, &first), std::min<int64_t>(plainCount, 2))
        << Describe(board);
    ASSERT_EQ(rankOrder.FillFirstSolution(), plainSolution.has_value()) << Describe(board);
    if (plainSolution) {
        ASSERT_EQ(rankOrder.ToBoard(first), *plainSolution) << Describe(board);
        ASSERT_EQ(rankOrder.ToBoard(), *plainSolution) << Describe(board);
    }

    if (BandBoard::Fits(logic)) {
        CompareBands(board, plainCount, exhaustive, plainSolution);
    }
}

struct SizeCase {
    const char* name;
    std::shared_ptr<SudokuLogic> logic;
    int32_t boards;
    int32_t maxRemoved;
};

// Full random grids with random cells emptied, some of them spoiled with
// values that conflict or lie outside 1..MaxValue.
TEST(Oracle, SolverMatchesPlainSearchOnRandomBoards) {
    const SizeCase sizes[] = {
        {"3x3", std::make_shared<Sudoku3x3Logic>(), 2000, 9},
        {"4x4", std::make_shared<Sudoku4x4Logic>(), 4000, 16},
        {"6x6", std::make_shared<Sudoku6x6Logic>(), 3000, 36},
        {"9x9", std::make_shared<Sudoku9x9Logic>(), 3000, 81},
    };
    for (const SizeCase& size : sizes) {
        const SudokuLogic& logic = *size.logic;
        platform::Random random(1000 + static_cast<uint64_t>(logic.Width()));
        SolverTally tally;
        for (int32_t i = 0; i < size.boards / SCALE_DOWN; ++i) {
            Board board = plain::GenerateFullBoard(logic, random);
            // Distinct cells, in a random order: up to the whole board.
            std::vector<int32_t> ranks(static_cast<size_t>(logic.TileCount()));
            std::iota(ranks.begin(), ranks.end(), 0);
            const int32_t removed = random.Range(0, size.maxRemoved + 1);
            for (int32_t r = 0; r < removed; ++r) {
                std::swap(ranks[r], ranks[random.Range(r, logic.TileCount())]);
                board(ranks[r] % logic.Width(), ranks[r] / logic.Width()) = 0;
            }
            if (random.Range(0, 3) == 0) {
                const int32_t spoiled = random.Range(1, 4);
                for (int32_t s = 0; s < spoiled; ++s) {
                    board(random.Range(0, logic.Width()), random.Range(0, logic.Height())) =
                        random.Range(-2, logic.MaxValue() + 3);
                }
            }
            CompareSolve(logic, board, tally);
            if (HasFatalFailure()) {
                return;
            }
        }
        std::printf(
            "[ oracle ] %s boards: %d exhaustive, %d stopped at 2, %d skipped; "
            "%d unique, %d none, %d several\n",
            size.name, tally.exact, tally.limited, tally.skipped, tally.unique, tally.none,
            tally.several);
        // The comparison must not pass by skipping.
        EXPECT_GT(tally.exact + tally.limited, 9 * tally.skipped) << size.name;
    }
}

// Boards meant to trip a search that tests givens, treats odd values as
// blocking, or confuses the order of its cells.
TEST(Oracle, SolverMatchesPlainSearchOnHandMadeBoards) {
    Sudoku4x4Logic l4;
    Sudoku6x6Logic l6;
    Sudoku9x9Logic l9;
    Sudoku3x3Logic l3;
    struct Case {
        const SudokuLogic& logic;
        Board board;
    };
    const auto with = [](Board board, std::initializer_list<std::array<int32_t, 3>> cells) {
        for (const auto& [x, y, v] : cells) {
            board(x, y) = v;
        }
        return board;
    };
    const Case cases[] = {
        {l4, with(Board(4, 4, 0), {{0, 0, 1}, {3, 0, 1}})},
        {l4, with(Board(4, 4, 0), {{0, 0, -1}, {1, 0, 5}, {2, 0, 1000}, {3, 3, INT32_MIN}})},
        {l4, with(Board(4, 4, 0), {{0, 0, 4}, {0, 1, 4}, {0, 2, 4}, {0, 3, 4}})},
        {l4, with(ParseBoard(4, "1234 3412 2143 4321"), {{0, 0, 3}})},
        {l4, with(ParseBoard(4, "1234 3412 .... ...."), {{1, 1, 9}})},
        {l3, with(Board(3, 3, 0), {{0, 0, 1}, {1, 1, 1}, {2, 2, 1}})},
        {l3, with(Board(3, 3, 0), {{0, 0, 4}, {1, 0, 0}, {2, 0, -3}})},
        {l3, ParseBoard(3, "111 111 111")},
        {l6, with(Board(6, 6, 0), {{0, 0, 6}, {5, 5, 6}, {2, 1, 7}, {3, 4, -6}})},
        {l6, ParseBoard(6, "123456 456123 ...... ...... ...... ......")},
        {l6, ParseBoard(6, "12.... ...... ...... ...... ...... .....1")},
        {l9, ParseBoard(9,
                        "53..7.... 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 .6....28. "
                        "...419..5 ....8..79")},
        // The same puzzle with a given that conflicts in its row.
        {l9, ParseBoard(9,
                        "53..7...5 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 .6....28. "
                        "...419..5 ....8..79")},
        // With a value that fits nowhere but blocks nothing.
        {l9, with(ParseBoard(9,
                             "53..7.... 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 "
                             ".6....28. ...419..5 ....8..79"),
                  {{8, 0, 10}, {8, 1, -9}})},
        // Two solutions differing in a rectangle near the end of the ranks.
        {l9, ParseBoard(9,
                        "534678912 672195348 198342567 859761423 426853791 713924856 "
                        "961537284 2874196.. 3452861..")},
    };
    SolverTally tally;
    for (const Case& c : cases) {
        CompareSolve(c.logic, c.board, tally);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(tally.skipped, 0);
}

// Sparse and hard 9x9 boards, beyond what the plain search finishes: the
// ways CountWithFirst takes turns between, each cut short at different
// points, must agree with the rank-order search alone, which the tests above
// prove against the plain one.
TEST(Oracle, NineByNineWaysAgreeWithTheRankOrderSearchOnSparseBoards) {
    Modes::Initialize();
    const ModeInfo& pro = *Modes::GetMode(Modes::SUDOKU_9x9_EXPERT);
    std::vector<Board> boards = {
        // Several solutions; the count in any order wanders in a dead end.
        ParseBoard(9,
                   ".....6....59.....82....8....45........3........6..3.54...325..6........"
                   ".........."),
        // Single solutions that take the searches many steps.
        ParseBoard(9,
                   "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9"
                   "....4.."),
        ParseBoard(9,
                   "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7"
                   "...3.."),
    };
    platform::Random& shared = platform::Random::Shared();
    shared.Seed(11);
    platform::Random random(12);
    for (int32_t i = 0; i < 300 / SCALE_DOWN; ++i) {
        Board board = SudokuGenerator::GenerateBoard(*pro.logic, pro.difficulty);
        const int32_t keep = 17 + i % 8;
        std::vector<int32_t> givens;
        for (int32_t rank = 0; rank < 81; ++rank) {
            if (board(rank % 9, rank / 9) != 0) {
                givens.push_back(rank);
            }
        }
        for (size_t g = 0; g < givens.size(); ++g) {
            std::swap(givens[g], givens[g + static_cast<size_t>(random.Range(
                                                0, static_cast<int32_t>(givens.size() - g)))]);
        }
        for (size_t g = static_cast<size_t>(keep); g < givens.size(); ++g) {
            board(givens[g] % 9, givens[g] / 9) = 0;
        }
        boards.push_back(board);
    }
    for (const Board& board : boards) {
        BandBoard::Cells expected{};
        const int32_t count = BandBoard(board).CountInRankOrder(2, &expected);
        for (int64_t budget : {10, 40, 160, 640, 100000}) {
            BandBoard bands(board);
            bands.SetStepBudget(budget);
            BandBoard::Cells first{};
            ASSERT_EQ(bands.CountWithFirst(2, first), count) << Describe(board);
            if (count > 0) {
                ASSERT_EQ(ToBoard(first), ToBoard(expected))
                    << Describe(board) << " budget " << budget;
            }
        }
        if (count > 0) {
            BandBoard bands(board);
            BandBoard::Cells any{};
            bands.CountSolutions(2, &any);
            ASSERT_TRUE(bands.MakeFirstInRankOrder(any)) << Describe(board);
            ASSERT_EQ(ToBoard(any), ToBoard(expected)) << Describe(board);
        }
    }
}

// The hard set of the benchmark (bench/data/hard9x9.txt): published hard
// puzzles, some spoiled to have several solutions or none, and the slowest
// of many generated ones. Each line records the plain search's answer and
// first solution; the plain search is run again here on the lines it
// finishes within a budget, so the records are proven rather than trusted.
TEST(Oracle, HardSetAnswersAsThePlainSearchDoes) {
    std::ifstream in(SP_HARD_SET);
    ASSERT_TRUE(in) << SP_HARD_SET;
    const Sudoku9x9Logic logic;
    int32_t lines = 0;
    int32_t provedAgain = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string puzzle;
        std::string answer;
        std::string first;
        if (!(fields >> puzzle) || puzzle[0] == '#') {
            continue;
        }
        ++lines;
        ASSERT_TRUE(fields >> answer >> first) << line;
        ASSERT_TRUE(answer == "none" || answer == "unique" || answer == "multiple") << line;
        ASSERT_EQ(puzzle.size(), 81u) << line;
        const Board board = ParseBoard(9, puzzle);
        std::optional<Board> expected;
        if (first != "-") {
            expected = ParseBoard(9, first);
        }
        ASSERT_EQ(expected.has_value(), answer != "none") << line;

        {
            int64_t budget = PLAIN_BUDGET * 16 / SCALE_DOWN;
            Board work = board;
            std::optional<Board> plainSolution;
            try {
                const int64_t count =
                    plain::AddNumber(logic, work, 0, true, plainSolution, budget, 2);
                ASSERT_EQ(count == 0 ? "none" : count == 1 ? "unique" : "multiple", answer) << line;
                ASSERT_EQ(plainSolution, expected) << line;
                ++provedAgain;
            } catch (const plain::OutOfBudget&) {
            }
        }

        std::optional<Board> solution;
        ASSERT_EQ(SudokuSolver::SolveBoard(logic, board, solution), answer == "unique") << line;
        ASSERT_EQ(solution, expected) << line;
        ASSERT_EQ(SudokuSolver::SolveBoard(logic, board), answer == "unique") << line;

        // The ways the 9x9 search falls back on, each on its own.
        const int32_t count = answer == "none" ? 0 : answer == "unique" ? 1 : 2;
        BandBoard::Cells cells{};
        ASSERT_EQ(BandBoard(board).CountInRankOrder(2, &cells), count) << line;
        if (expected) {
            ASSERT_EQ(ToBoard(cells), *expected) << line;
        }
        for (int64_t budget : {0, 3, 40, 400}) {
            BandBoard bands(board);
            bands.SetStepBudget(budget);
            cells = {};
            ASSERT_EQ(bands.CountWithFirst(2, cells), count) << line << " budget " << budget;
            if (expected) {
                ASSERT_EQ(ToBoard(cells), *expected) << line << " budget " << budget;
            }
        }
        if (expected) {
            BandBoard bands(board);
            cells = {};
            bands.CountSolutions(2, &cells);
            ASSERT_TRUE(bands.MakeFirstInRankOrder(cells)) << line;
            ASSERT_EQ(ToBoard(cells), *expected) << line;
        }
    }
    std::printf("[ oracle ] hard set: %d puzzles, %d proved again by the plain search\n", lines,
                provedAgain);
    EXPECT_GT(lines, 0);
}

// The same draws must give the same puzzle, and leave the random source in
// the same state: the fast generator neither skips nor adds a draw.
void CompareGenerate(const SudokuLogic& logic, float difficulty, uint64_t seed,
                     const std::function<bool(const SudokuLogic&, const Board&)>& unique) {
    platform::Random& shared = platform::Random::Shared();
    shared.Seed(seed);
    const Board fast = SudokuGenerator::GenerateBoard(logic, difficulty);
    const uint32_t fastNext = shared.NextU32();
    platform::Random random(0);
    random.Seed(seed);
    const Board slow = plain::GenerateBoard(logic, difficulty, random, unique);
    ASSERT_EQ(FormatBoard(fast), FormatBoard(slow)) << "seed " << seed;
    ASSERT_EQ(fastNext, random.NextU32()) << "seed " << seed;
}

struct ModeSeeds {
    int32_t modeId;
    int32_t plainSeeds;  // fully plain, the uniqueness test included
    int32_t seeds;       // plain draws and removals, fast uniqueness test
};

void PrintTo(const ModeSeeds& seeds, std::ostream* out) {
    *out << "mode " << seeds.modeId;
}

// The plain exhaustive uniqueness test makes a hard 9x9 puzzle take up to
// seconds, so the fully plain comparison runs on fewer seeds for the hard
// modes. The other comparison keeps the plain fill and removal loop but asks
// the fast solver whether a removal keeps the solution unique; the test above
// proves that solver against the plain one. Together they cover every draw
// of thousands of seeds.
class GeneratorOracle : public testing::TestWithParam<ModeSeeds> {
  protected:
    void SetUp() override { Modes::Initialize(); }
};

TEST_P(GeneratorOracle, GeneratesThePlainPuzzleForEverySeed) {
    const ModeInfo& mode = *Modes::GetMode(GetParam().modeId);
    const SudokuLogic& logic = *mode.logic;
    const auto plainUnique = [](const SudokuLogic& l, const Board& b) {
        return plain::SolveBoard(l, b, 2);
    };
    const auto fastUnique = [](const SudokuLogic& l, const Board& b) {
        return SudokuSolver::SolveBoard(l, b);
    };
    const int32_t plainSeeds = std::max(GetParam().plainSeeds / SCALE_DOWN, 2);
    for (int32_t seed = 0; seed < plainSeeds; ++seed) {
        CompareGenerate(logic, mode.difficulty, static_cast<uint64_t>(seed), plainUnique);
        if (HasFatalFailure()) {
            return;
        }
    }
    const int32_t seeds = GetParam().seeds / SCALE_DOWN;
    for (int32_t seed = 0; seed < seeds; ++seed) {
        CompareGenerate(logic, mode.difficulty, 100000 + static_cast<uint64_t>(seed), fastUnique);
        if (HasFatalFailure()) {
            return;
        }
    }
    std::printf("[ oracle ] %s: %d seeds fully plain, %d seeds with the fast uniqueness test\n",
                mode.name.c_str(), plainSeeds, seeds);
}

INSTANTIATE_TEST_SUITE_P(AllModes, GeneratorOracle,
                         testing::Values(ModeSeeds{Modes::SUDOKU_4x4_TUTORIAL, 3000, 3000},
                                         ModeSeeds{Modes::SUDOKU_9x9_EASY, 2000, 3000},
                                         ModeSeeds{Modes::SUDOKU_9x9_MEDIUM, 1000, 3000},
                                         ModeSeeds{Modes::SUDOKU_9x9_HARD, 500, 3000},
                                         ModeSeeds{Modes::SUDOKU_9x9_VERY_HARD, 100, 3000},
                                         ModeSeeds{Modes::SUDOKU_9x9_EXPERT, 50, 3000}),
                         [](const auto& mode) { return std::to_string(mode.param.modeId); });

// The sizes no mode uses, at the ends of the difficulty range and between.
TEST(Oracle, GeneratorMatchesPlainOnTheUnusedSizes) {
    Sudoku3x3Logic l3;
    Sudoku6x6Logic l6;
    const auto plainUnique = [](const SudokuLogic& l, const Board& b) {
        return plain::SolveBoard(l, b, 2);
    };
    for (float difficulty : {0.0f, 0.5f, 1.0f}) {
        for (int32_t seed = 0; seed < 300 / SCALE_DOWN; ++seed) {
            CompareGenerate(l3, difficulty, static_cast<uint64_t>(seed), plainUnique);
            CompareGenerate(l6, difficulty, static_cast<uint64_t>(seed), plainUnique);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

}  // namespace
