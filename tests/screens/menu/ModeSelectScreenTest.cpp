// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The home screen through the running game: the entrance, the rating
// request, the daily gift, the difficulty buttons and the coin balance.
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuFixture.h"
#include "app/TemplateStore.h"
#include "engine/testing/SceneDriver.h"
#include "popups/RatingPopup.h"
#include "puzzle/Modes.h"
#include "screens/menu/MoveSelectUI.h"

namespace {

using namespace std::chrono_literals;

using ModeSelectScreenTest = MenuFixture;

// A popup that is still in the scene but already Dead() counts as not shown, so a dismissed popup
// gives false. The null test has to come first, because Find returns null when there is no popup.
bool RatingShown(const MenuFixture& game) {
    const engine::SceneObject* popup = game.Find("RatingPopup");
    return popup != nullptr && !popup->GetComponent<RatingPopup>()->Dead();
}

TEST_F(ModeSelectScreenTest, TheEntranceRunsOnTheFirstArrivalOnly) {
    Start();
    MoveSelectUI* view = Home()->ui();
    const float logoY = view->baseLogoY();
    // A logoY of zero would empty the later checks of meaning: the start in the middle and the
    // place at rest would be the same point.
    ASSERT_GT(logoY, 0) << "the logo sits above the middle, where the entrance starts it";
    // Invisible for a second, the logo in the middle ...
    Advance(0.95f);
    EXPECT_EQ(view->group->alpha, 0);
    EXPECT_EQ(view->logo->anchoredPosition().y, 0);
    // ... then gliding up, past its place by 2 %, while everything fades
    // in ...
    float highest = 0;
    // The peak falls somewhere within these frames, so the highest position is kept instead of
    // sampling one frame. The tolerance is half a percent, so a glide that stopped at logoY
    // without passing it would fail.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        highest = std::max(highest, view->logo->anchoredPosition().y);
    }
    EXPECT_NEAR(highest, logoY * 1.02f, logoY * 0.005f);
    // ... and at rest after 1.4 s.
    Advance(0.1f);
    EXPECT_FLOAT_EQ(view->group->alpha, 1);
    EXPECT_FLOAT_EQ(view->logo->anchoredPosition().y, logoY);

    // Going into a mode and back makes a second arrival within the same run, which is what
    // isFirst() tells apart.
    Tap("EasyButton");
    Advance(0.6f);
    Tap("BackButton");
    // Shown in the frame of the arrival.
    EXPECT_FALSE(Home()->isFirst());
    // No time is advanced after the tap on BackButton, so a replayed entrance would show here as
    // alpha 0. The view is fetched anew because `view` belongs to the first home screen.
    EXPECT_FLOAT_EQ(Home()->ui()->group->alpha, 1);
    EXPECT_FLOAT_EQ(Home()->ui()->logo->anchoredPosition().y, logoY);
}

// The request comes when the opportunity count leaves remainder 1 after division by 6. Thirteen
// rounds cover three requests, at 1, 7 and 13, and the quiet stretches between them.
TEST_F(ModeSelectScreenTest, AsksForARatingAtTheFirstAndEverySixthOpportunity) {
    StartHome();
    // No won grid yet: no opportunity.
    ArriveHomeAgain();
    EXPECT_FALSE(RatingShown(*this));
    EXPECT_EQ(RunningServices().state.GetInt("RATE_OPPORTUNITY_COUNT"), 0);

    for (int opportunity = 1; opportunity <= 13; ++opportunity) {
        // Setting the flag stands in for winning a grid. The arrival uses it up whether or not it
        // asks, while the count goes up by one.
        RunningServices().session.lastPuzzleIsRateable = true;
        ArriveHomeAgain();
        const bool asks = opportunity == 1 || opportunity == 7 || opportunity == 13;
        EXPECT_EQ(RatingShown(*this), asks) << "opportunity " << opportunity;
        EXPECT_EQ(RunningServices().state.GetInt("RATE_OPPORTUNITY_COUNT"), opportunity);
        EXPECT_FALSE(RunningServices().session.lastPuzzleIsRateable);
        // The popup is dismissed and given time to close before the next arrival, so the check
        // after that arrival cannot be met by the old popup.
        if (asks) {
            Tap("SkipButton");
            Advance(0.6f);
        }
        // An arrival without a new win is no opportunity.
        ArriveHomeAgain();
        EXPECT_FALSE(RatingShown(*this));
        EXPECT_EQ(RunningServices().state.GetInt("RATE_OPPORTUNITY_COUNT"), opportunity);
    }
}

TEST_F(ModeSelectScreenTest, ATutorialWinOrAPlayerWhoRatedIsNotAsked) {
    StartHome();
    // The result popup clears the flag for a tutorial grid.
    RunningServices().session.lastPuzzleIsRateable = false;
    ArriveHomeAgain();
    EXPECT_FALSE(RatingShown(*this));
    EXPECT_EQ(RunningServices().state.GetInt("RATE_OPPORTUNITY_COUNT"), 0);

    RunningServices().state.SetFlag("HAS_RATED");
    // Seven rounds reach both the first and the seventh win, the two that would ask a player
    // without HAS_RATED. The arrivals still clear the flag, but the count stays at 0.
    for (int i = 0; i < 7; ++i) {
        RunningServices().session.lastPuzzleIsRateable = true;
        ArriveHomeAgain();
        EXPECT_FALSE(RatingShown(*this));
        EXPECT_FALSE(RunningServices().session.lastPuzzleIsRateable);
    }
    EXPECT_EQ(RunningServices().state.GetInt("RATE_OPPORTUNITY_COUNT"), 0);
}

TEST_F(ModeSelectScreenTest, TheDailyGiftOnAFreshInstallThenOnceADay) {
    StartHome();
    EXPECT_EQ(Coins(), 500) << "the first arrival of a fresh install";
    EXPECT_EQ(TextBelow("CoinBalance", "Amount"), "500");

    PassTime(23h);
    ArriveHomeAgain();
    EXPECT_EQ(Coins(), 500);

    // Together with the 23 hours before, this makes 24 hours and one second since the first gift.
    // The arrival in between gave nothing and must not restart the wait.
    PassTime(1h + 1s);
    ArriveHomeAgain();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(TextBelow("CoinBalance", "Amount"), "1,000");
}

TEST_F(ModeSelectScreenTest, AnArrivalThatAsksForARatingLeavesTheGiftForLater) {
    StartHome();
    PassTime(25h);
    // This is the first opportunity, so the arrival is sure to ask, and the gift is due as well
    // after 25 hours. The balance stays at 500 until the next arrival, which pays the postponed
    // 500.
    RunningServices().session.lastPuzzleIsRateable = true;
    ArriveHomeAgain();
    EXPECT_TRUE(RatingShown(*this));
    EXPECT_EQ(Coins(), 500);
    Tap("SkipButton");
    Advance(0.6f);
    ArriveHomeAgain();
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(ModeSelectScreenTest, EachDifficultyShowsItsBaseCoinsUngroupedAndOpensItsMode) {
    StartHome();
    struct Case {
        const char* button;
        int32_t mode;
        const char* coins;
    };
    for (const Case& c : {Case{"EasyButton", Modes::SUDOKU_9x9_EASY, "75"},
                          Case{"MediumButton", Modes::SUDOKU_9x9_MEDIUM, "250"},
                          Case{"HardButton", Modes::SUDOKU_9x9_HARD, "500"},
                          Case{"VeryHardButton", Modes::SUDOKU_9x9_VERY_HARD, "750"},
                          Case{"ProButton", Modes::SUDOKU_9x9_EXPERT, "1000"}}) {
        // The Pro reward tells the two formats apart: 1000 has no separator here, while the coin
        // balance writes the same number as 1,000.
        EXPECT_EQ(TextBelow(c.button, "Top/Reward/Amount"), c.coins) << c.button;
        Tap(c.button);
        // The mode screen exists as soon as the tap is handled. Its title is read after the slide.
        ASSERT_NE(ModeScreen(), nullptr) << c.button;
        EXPECT_EQ(ModeScreen()->mode()->id, c.mode);
        Advance(0.6f);
        EXPECT_EQ(TextOf("Title"), Modes::GetMode(c.mode)->name);
        Tap("BackButton");
        Advance(0.6f);
        // The next round taps a button of the home screen, so the loop stops here if the way back
        // failed.
        ASSERT_NE(Home(), nullptr);
    }
}

TEST_F(ModeSelectScreenTest, TheSettingButtonOpensTheSettings) {
    StartHome();
    Tap("SettingButton");
    EXPECT_NE(Find("SettingPopup"), nullptr);
    // The popup opens over the home screen and does not replace it.
    EXPECT_NE(Home(), nullptr);
}

class CoinBalanceTest : public MenuFixture,
                        public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    CoinBalanceTest() : MenuFixture(Sized(GetParam())) {}
    // Static, because it runs while the base class is still being constructed, before this
    // object's own members may be used.
    static Options Sized(std::pair<int, int> size) {
        Options options;
        options.width = size.first;
        options.height = size.second;
        return options;
    }
};

TEST_P(CoinBalanceTest, TheBalanceSitsWhereEarnedCoinsFlyTo) {
    StartHome();
    const engine::Vector2 coin =
        engine::SceneDriver::CenterOf(Require("CoinBalance")->Find("Coin"));
    // The two coins are separate objects, one in the balance and one owned by main(), so their
    // centres are compared on screen, to within one unit on both axes.
    const engine::Vector2 target = engine::SceneDriver::CenterOf(main()->coinTarget->sceneObject());
    EXPECT_NEAR(coin.x, target.x, 1);
    EXPECT_NEAR(coin.y, target.y, 1);
}

// A phone, and a tablet whose column is narrower than the window.
INSTANTIATE_TEST_SUITE_P(Displays, CoinBalanceTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1536, 2048}));

}  // namespace
