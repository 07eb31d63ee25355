// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics record through the state manager: what each write counts,
// what a restart reads back, what an old save seeds.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestStore.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "save/Save.h"
#include "state/StateManager.h"
#include "toppings/Toppings.h"

namespace {

// Plays against one StateManager and reads the figures from a second one over the same store, so a
// figure counts only if it was written and parsed again. Expected figures are built with `Figures`
// and compared as whole values, which also catches a field that should not have moved. The daily
// tests share the fixture because the day's record, its grid and the statistics live under one
// manager. The streak cases need no store and use a DailyState alone.
constexpr int32_t EASY = Modes::SUDOKU_9x9_EASY;
constexpr int32_t PRO = Modes::SUDOKU_9x9_EXPERT;
// One key serves both the day's grid in the board state and the daily figures in the statistics,
// which keeps them apart from those of the mode the grid was made with.
constexpr int32_t DAILY = DailyState::BOARD_KEY;

class StatsStateTest : public ::testing::Test {
  protected:
    // What a restart sees: a new manager over the same store.
    StateManager Restart() {
        StateManager manager;
        manager.Load(_save);
        return manager;
    }
    std::string Stored() { return _store.store.GetString(StatsState::KEY); }

    TestStore _store;
    Save _save{"default-save"};
};

// A mode's figures, listed in the order of their fields.
StatsState::ModeStats Figures(int32_t started, int32_t won = 0, int32_t hints = 0,
                              int64_t totalTime = 0, std::optional<int32_t> best = std::nullopt,
                              std::vector<int32_t> recent = {}) {
    StatsState::ModeStats stats;
    stats.started = started;
    stats.won = won;
    stats.hints = hints;
    stats.totalTime = totalTime;
    stats.best = best;
    stats.recent = std::move(recent);
    return stats;
}

// The defaults mean untouched, so a case lists only the fields up to the last one that moves: {{},
// 500, 120} is no easy game, 500 earned, 120 spent and nothing bought.
struct Totals {
    StatsState::ModeStats easy;
    int64_t earned = 0;
    int64_t spent = 0;
    int32_t bought = 0;
};

struct UpdateCase {
    const char* name;
    std::function<void(StateManager&)> play;
    Totals expected;
};

// The count of starts is not allowed to fall behind the wins: a single CountWin without a start
// gives 1 started and 1 won.
TEST_F(StatsStateTest, EachWriteCountsWhatItIsAndTheStoreHoldsItAtOnce) {
    const std::vector<UpdateCase> cases = {
        {"nothing played", [](StateManager&) {}, {}},
        {"a start", [](StateManager& s) { s.stats->CountStart(EASY); }, {Figures(1)}},
        {"two wins of three starts",
         [](StateManager& s) {
             for (int i = 0; i < 3; ++i) {
                 s.stats->CountStart(EASY);
             }
             // The two wins add up to 300 + 201 = 501 with 201 as the best, and `recent` keeps
             // them in the order played, not sorted.
             s.stats->CountWin(EASY, 300);
             s.stats->CountWin(EASY, 201);
         },
         {Figures(3, 2, 0, 501, 201, {300, 201})}},
        {"a win of a grid begun before the statistics counts its start",
         [](StateManager& s) { s.stats->CountWin(EASY, 90); },
         {Figures(1, 1, 0, 90, 90, {90})}},
        {"hints",
         [](StateManager& s) {
             // Unlike a win, a hint adds no start: the case expects 0 started with 2 hints.
             s.stats->CountHint(EASY);
             s.stats->CountHint(EASY);
         },
         {Figures(0, 0, 2)}},
        {"coins earned and spent through the balance",
         [](StateManager& s) {
             // These cases call nothing on the statistics; the coin state reports its own
             // movements. After 500 - 120 the balance is 380, so the request for 1000 is refused
             // and must leave the spent count at 120.
             s.coin->IncreaseCoin(500);
             EXPECT_TRUE(s.coin->DecreaseCoin(120));
             EXPECT_FALSE(s.coin->DecreaseCoin(1000)) << "refused: nothing is spent";
             s.coin->IncreaseCoin(0);
         },
         {{}, 500, 120}},
        {"the daily gift is earned",
         [](StateManager& s) {
             // A failed ASSERT returns from this lambda only, so the comparisons after the restart
             // still run.
             ASSERT_TRUE(s.dailyGift->CanCollectCoins());
             s.dailyGift->CollectCoins();
         },
         {{}, 500}},
        {"a topping bought, with its price spent",
         [](StateManager& s) {
             s.coin->IncreaseCoin(1000);
             bool needMore = false;
             ASSERT_TRUE(s.topping->BuyWithCoin(Toppings::STUFFED_OLIVE, needMore));
             // The purchase reports the coins spent but not the topping, so whoever buys has to
             // make this call as well.
             s.stats->CountToppingBought();
         },
         {{}, 1000, Toppings::toppings->Get(Toppings::STUFFED_OLIVE).coinValue, 1}},
    };
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty store, since counts left by the one before would add to
        // its totals.
        _store.store.DeleteAll();
        {
            StateManager manager = Restart();
            c.play(manager);
            manager.Save();
        }
        StateManager after = Restart();
        EXPECT_EQ(after.stats->Of(EASY), c.expected.easy);
        EXPECT_EQ(after.stats->Of(PRO), StatsState::ModeStats{}) << "another mode stays untouched";
        EXPECT_EQ(after.stats->coinsEarned(), c.expected.earned);
        EXPECT_EQ(after.stats->coinsSpent(), c.expected.spent);
        EXPECT_EQ(after.stats->toppingsBought(), c.expected.bought);
    }
}

// Two wins of three are 66.67 percent and give 67; 301 over two wins is 150.5 and gives 151. With
// no games the rate is 0, while the average is empty so that it cannot be taken for a time of
// zero.
TEST_F(StatsStateTest, RatesAndAveragesRoundToTheNearest) {
    const StatsState::ModeStats stats = Figures(3, 2, 0, 301);
    EXPECT_EQ(stats.WinRate(), 67);
    EXPECT_EQ(stats.AverageTime(), 151);
    EXPECT_EQ(StatsState::ModeStats{}.WinRate(), 0);
    EXPECT_EQ(StatsState::ModeStats{}.AverageTime(), std::nullopt);
}

TEST_F(StatsStateTest, TheChartKeepsTheLatestTwentyWinsInTheirOrderAcrossARestart) {
    {
        StateManager manager = Restart();
        // The times run from 999 down to 975. The latest twenty are those of i = 6 to 25, so the
        // list starts at 994 and ends at 975.
        for (int32_t i = 1; i <= 25; ++i) {
            manager.stats->CountWin(PRO, 1000 - i);
        }
        manager.Save();
    }
    const StatsState::ModeStats pro = Restart().stats->Of(PRO);
    // Stops the test on a wrong size, because front() and back() below are undefined on an empty
    // list.
    ASSERT_EQ(pro.recent.size(), StatsState::RECENT);
    EXPECT_EQ(pro.recent.front(), 1000 - 6);
    EXPECT_EQ(pro.recent.back(), 1000 - 25);
    EXPECT_EQ(pro.won, 25) << "the counts keep every win";
    EXPECT_EQ(pro.best, 975);
}

TEST_F(StatsStateTest, CoinsAreCountedInTheWriteThatMovesThem) {
    // No Save: a balance written without the record would lose the count
    // to a kill.
    StateManager manager = Restart();
    manager.coin->IncreaseCoin(70);
    EXPECT_EQ(Restart().stats->coinsEarned(), 70);
}

TEST_F(StatsStateTest, AnOldSaveIsSeededFromItsBestTimesDailyAndGridsOnce) {
    {
        StateManager manager = Restart();
        // The two best times are all that is known of this mode's wins. They seed 2 won, 2
        // started, a best of 100 and an average of (300 + 100) / 2 = 200.
        manager.highscore->SubmitHighscore(EASY, 300);
        manager.highscore->SubmitHighscore(EASY, 100);
        manager.daily->RecordWin(19000, 500);
        const ModeInfo& pro = *Modes::GetMode(PRO);
        // A grid in progress is evidence of a start but not of a win, so it seeds 1 started and 0
        // won.
        manager.board->SaveCurrentBoard(PRO, std::make_shared<SudokuGame>(pro, Board(9, 9)));
        manager.Save();
        // The save as a game without statistics left it.
        _store.store.DeleteKey(StatsState::KEY);
    }
    {
        StateManager manager = Restart();
        const StatsState::ModeStats easy = manager.stats->Of(EASY);
        EXPECT_EQ(easy.won, 2);
        EXPECT_EQ(easy.started, 2);
        EXPECT_EQ(easy.best, 100);
        EXPECT_EQ(easy.AverageTime(), 200);
        EXPECT_TRUE(easy.recent.empty()) << "the order of old wins was never kept";
        EXPECT_EQ(manager.stats->Of(DAILY).won, 1);
        EXPECT_EQ(manager.stats->Of(PRO).started, 1) << "the grid in progress was started";
        EXPECT_EQ(manager.stats->Of(PRO).won, 0);
        manager.stats->CountWin(EASY, 50);
        manager.Save();
    }
    // Seeded once: a record that exists is read, not seeded again.
    const StatsState::ModeStats easy = Restart().stats->Of(EASY);
    // Two seeded wins and the one counted since. Seeding again from the best times would give 2
    // and an empty `recent`.
    EXPECT_EQ(easy.won, 3);
    EXPECT_EQ(easy.recent, std::vector<int32_t>{50});
}

TEST_F(StatsStateTest, UnreadableLinesAreSkippedAndTheRestIsRead) {
    // After the mode id come started, won, hints, total time and best, then the recent wins: mode
    // 3 reads as 4, 2, 1, 700, 300 and {400, 300}. The line for mode 5 has too few fields and the
    // one for mode 4 a negative start count.
    _store.store.SetString(StatsState::KEY,
                           "stats 1\n"
                           "coins 40 -3\n"
                           "toppings x\n"
                           "mode 3 4 2 1 700 300 400 300\n"
                           "mode 4 -1 0 0 0 -1\n"
                           "mode 5 1 1\n"
                           "garbage\n");
    StateManager manager = Restart();
    // The 40 before the negative number is dropped too: a damaged line is rejected as a whole, not
    // field by field.
    EXPECT_EQ(manager.stats->coinsEarned(), 0) << "a negative count is damage";
    EXPECT_EQ(manager.stats->toppingsBought(), 0);
    EXPECT_EQ(manager.stats->Of(EASY), Figures(4, 2, 1, 700, 300, {400, 300}));
    EXPECT_EQ(manager.stats->Of(4), StatsState::ModeStats{});
    EXPECT_EQ(manager.stats->Of(5), StatsState::ModeStats{});
}

// The daily record: streaks over the calendar, and what a restart keeps.
class DailyStateTest : public StatsStateTest {};

struct StreakCase {
    const char* name;
    std::vector<int64_t> won;
    // Handed to CurrentStreak by the caller, so the cases do not depend on the real date.
    int64_t today;
    int32_t current;
    int32_t longest;
};

// Days are consecutive numbers, so the end of a month or year is no special case. A streak may end
// today or yesterday: with 19050 and 19051 won it is still 2 on 19052, as today can yet be won.
// With 19050 as the last win, yesterday was missed and it is 0, while the longest stays 3.
TEST_F(DailyStateTest, StreaksCountDaysWonInARow) {
    // Day 19051 is 2022-02-28, 19052 is 2022-03-01; 19722 is 2023-12-31.
    const std::vector<StreakCase> cases = {
        {"nothing won", {}, 19052, 0, 0},
        {"today won", {19052}, 19052, 1, 1},
        {"today not yet played keeps yesterday's streak", {19050, 19051}, 19052, 2, 2},
        {"across the end of a month", {19050, 19051, 19052}, 19052, 3, 3},
        {"across the end of a year", {19721, 19722, 19723}, 19723, 3, 3},
        {"a missed day ends the streak", {19047, 19048, 19049, 19051, 19052}, 19052, 2, 3},
        {"a missed yesterday leaves none", {19048, 19049, 19050}, 19052, 0, 3},
        {"the longest is an old one", {10, 11, 12, 13, 19051}, 19052, 1, 4},
    };
    for (const StreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        DailyState daily;
        for (int64_t day : c.won) {
            daily.RecordWin(day, 300);
        }
        EXPECT_EQ(daily.CurrentStreak(c.today), c.current);
        EXPECT_EQ(daily.LongestStreak(), c.longest);
    }
}

TEST_F(DailyStateTest, TheRecordAndTheDaysGridInProgressSurviveARestart) {
    const ModeInfo& mode = *Modes::GetMode(Modes::SUDOKU_9x9_HARD);
    {
        StateManager manager = Restart();
        // Day 19053 is won twice, the second time faster, and the earlier day 19052 is recorded
        // last, so neither the order of the calls nor the first time may decide the result.
        manager.daily->RecordWin(19053, 400);
        manager.daily->RecordWin(19053, 380);
        manager.daily->RecordWin(19052, 900);
        Board clues(9, 9);
        clues(0, 0) = 5;
        auto game = std::make_shared<SudokuGame>(mode, clues);
        game->Set(1, 0, 3);
        game->SetDuration(77);
        manager.board->SaveCurrentBoard(DAILY, game);
        // The board state knows the grid only by the daily key, so the day it belongs to is kept
        // in the daily state and has to be set along with it.
        manager.daily->SetBoardDay(19054);
        manager.Save();
    }
    StateManager manager = Restart();
    EXPECT_EQ(manager.daily->WinTime(19053), 380) << "a day won again keeps its fastest time";
    // One time for each day, fastest first: the 400 gave way to 380 and is not listed beside it.
    EXPECT_EQ(manager.daily->BestTimes(), (std::vector<int32_t>{380, 900}));
    EXPECT_EQ(manager.daily->boardDay(), 19054);
    SudokuGame* game = manager.board->GetCurrentBoard(DAILY);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Get(0, 0), 5);
    EXPECT_TRUE(game->IsClue(0, 0));
    EXPECT_EQ(game->Get(1, 0), 3);
    EXPECT_EQ(game->Duration(), 77);
    // The grid was built with the hard mode, yet nothing may turn up under that mode's key, or the
    // daily game would replace an ordinary one in progress.
    EXPECT_EQ(manager.board->GetCurrentBoard(Modes::SUDOKU_9x9_HARD), nullptr)
        << "kept apart from the mode's own grid";
}

}  // namespace
