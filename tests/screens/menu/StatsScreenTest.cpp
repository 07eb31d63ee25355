// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics screen through the running game: reached from the home
// screen, a page per difficulty and the daily turned with the arrows, the
// chart of the latest wins, the totals, and back home.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/Modes.h"
#include "screens/menu/StatsScreenController.h"

namespace {

class StatsScreenTest : public MenuFixture {
  protected:
    StatsScreenController* Screen() const { return Controller<StatsScreenController>(); }
    std::string Figure(const std::string& card, const std::string& row) const {
        return TextOf("StatsUI/" + card + "/Face/" + row + "/Value");
    }
    const WinTimesChart& Chart() const { return *Screen()->ui()->chart; }
};

TEST_F(StatsScreenTest, ShowsEachModesFiguresAndTheTotalsAndGoesBackHome) {
    StartHome();
    StatsState& stats = *state().stats;
    for (int i = 0; i < 3; ++i) {
        stats.CountStart(Modes::SUDOKU_9x9_EASY);
    }
    stats.CountWin(Modes::SUDOKU_9x9_EASY, 400);
    stats.CountWin(Modes::SUDOKU_9x9_EASY, 125);
    stats.CountHint(Modes::SUDOKU_9x9_EASY);
    stats.CountWin(DailyState::BOARD_KEY, 900);
    // Won yesterday and today: a streak of two.
    const int64_t today = DailyPuzzle::DayNumber(DailyPuzzle::Today());
    state().daily->RecordWin(today - 1, 800);
    state().daily->RecordWin(today, 900);
    stats.CountToppingBought();

    Tap("StatsButton");
    Advance(0.6f);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(TextOf("StatsUI/Picker/Mode"), "Easy");
    EXPECT_EQ(Figure("ModeCard", "Started"), "3");
    EXPECT_EQ(Figure("ModeCard", "Won"), "2");
    EXPECT_EQ(Figure("ModeCard", "WinRate"), "67%");
    EXPECT_EQ(Figure("ModeCard", "Best"), "00:02:05");
    EXPECT_EQ(Figure("ModeCard", "Average"), "00:04:23");
    EXPECT_EQ(Figure("ModeCard", "Hints"), "1");
    EXPECT_EQ(Chart().times(), (std::vector<int32_t>{400, 125}));
    EXPECT_FLOAT_EQ(Chart().HeightOf(400), 1);
    EXPECT_FLOAT_EQ(Chart().HeightOf(125), 125.0f / 400);
    EXPECT_FALSE(Visible("StatsUI/ModeCard/Face/Chart/Empty"));
    EXPECT_EQ(Figure("TotalCard", "Streak"), "2 days");
    EXPECT_EQ(Figure("TotalCard", "Longest"), "2 days");
    EXPECT_EQ(Figure("TotalCard", "Bought"), "1");

    // Medium has nothing yet; back round the start to the daily.
    Tap("StatsUI/Picker/NextButton");
    EXPECT_EQ(TextOf("StatsUI/Picker/Mode"), "Medium");
    EXPECT_EQ(Figure("ModeCard", "WinRate"), "-");
    EXPECT_EQ(Figure("ModeCard", "Best"), "--:--:--");
    EXPECT_TRUE(Chart().times().empty());
    EXPECT_TRUE(Visible("StatsUI/ModeCard/Face/Chart/Empty"));
    Tap("StatsUI/Picker/PreviousButton");
    Tap("StatsUI/Picker/PreviousButton");
    EXPECT_EQ(TextOf("StatsUI/Picker/Mode"), "Daily pizza");
    EXPECT_EQ(Figure("ModeCard", "Won"), "1");
    EXPECT_EQ(Chart().times(), std::vector<int32_t>{900});

    Tap("StatsUI/BackButton");
    Advance(0.6f);
    EXPECT_NE(Home(), nullptr);
}

// Every control inside the window at each shape the game is played in.
TEST(StatsScreenShapes, EveryControlIsOnScreenAtEveryWindowShape) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1536, 2048},
                                        std::pair{1280, 720}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameHarness::Options options;
        options.width = width;
        options.height = height;
        GameHarness game(options);
        game.Start();
        game.Advance(1.6f);
        ASSERT_TRUE(game.Visible("StatsButton"));
        game.Tap("StatsButton");
        game.Advance(0.6f);
        for (const char* path :
             {"StatsUI/BackButton", "StatsUI/Picker/PreviousButton", "StatsUI/Picker/NextButton",
              "StatsUI/ModeCard", "StatsUI/TotalCard/Face/Bought"}) {
            EXPECT_TRUE(game.Visible(path)) << path;
        }
    }
}

}  // namespace
