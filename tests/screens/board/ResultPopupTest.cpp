// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "BoardFixture.h"
#include "app/PanScreenViewManager.h"
#include "engine/render/DrawPreparer.h"
#include "screens/board/CoinCounter.h"
#include "screens/board/Currency.h"
#include "screens/board/ResultPopup.h"
#include "screens/menu/ToppingsUI.h"
#include "toppings/Reward.h"

using namespace board_test;

namespace {

// Opens the result popup of a win of `modeId` in `duration` seconds over a
// board screen, as the board's win does.
ResultPopup& OpenResult(BoardFixture& f, int32_t modeId, int32_t duration) {
    f.Open(Modes::SUDOKU_9x9_EASY, Solved(9));
    ResultPopup::Args args;
    args.modeId = modeId;
    args.duration = duration;
    Popup::Show(RunningServices(), RunningServices().store.resultPopup.get(), args);
    f.driver().Advance(0.6f);
    ResultPopup* popup = f.driver().FindComponent<ResultPopup>("ResultPopup");
    if (popup == nullptr) {
        throw std::runtime_error("no result popup");
    }
    return *popup;
}

int CoinsAlive() {
    engine::SceneObject* container = Currency::container(RunningServices());
    if (container == nullptr) {
        return 0;
    }
    int n = 0;
    for (const auto& child : container->children()) {
        n += child->isDestroying() ? 0 : 1;
    }
    return n;
}

}  // namespace

// The reward lines with the speed amount falling after the mode's start
// time (Easy: 150 % up to 60 s, one point less per second beyond; Pro: 150 %
// up to 360 s, 0.1 point less per second). The default toppings carry no
// bonus.
TEST(ResultPopup, RewardLines) {
    struct Case {
        int32_t mode, duration;
        const char *base, *topping, *speed, *total;
        int32_t doubled;
    } cases[] = {
        {Modes::SUDOKU_9x9_EASY, 45, "75", "0", "112", "187", 374},
        {Modes::SUDOKU_9x9_EASY, 60, "75", "0", "112", "187", 374},
        {Modes::SUDOKU_9x9_EASY, 100, "75", "0", "82", "157", 314},
        {Modes::SUDOKU_9x9_EASY, 300, "75", "0", "0", "75", 150},
        {Modes::SUDOKU_9x9_EXPERT, 361, "1,000", "0", "1,499", "2,499", 4998},
    };
    for (const Case& k : cases) {
        BoardFixture f;
        ResultPopup& p = OpenResult(f, k.mode, k.duration);
        EXPECT_EQ(p.difficultyCoinText->text, k.base) << k.duration;
        EXPECT_EQ(p.toppingCoinText->text, k.topping) << k.duration;
        EXPECT_EQ(p.speedCoinText->text, k.speed) << k.duration;
        EXPECT_EQ(p.totalCoinText->text, k.total) << k.duration;
        EXPECT_EQ(p.toppingLabel->text, "Toppings (+0%)");
        EXPECT_EQ(p.difficultyLabel->text, "Difficulty (" + Modes::GetMode(k.mode)->name + ")");
        // Kept for the player before any claim.
        EXPECT_EQ(f.state().GetInt(ResultPopup::PENDING_REWARD), p.total());
        const int32_t before = f.state().coin->GetCoins();
        f.driver().Tap(p.doubleButton->sceneObject());
        EXPECT_EQ(f.state().coin->GetCoins(), before + k.doubled) << k.duration;
    }
}

TEST(ResultPopup, AFirstWinIsANewBestATieIsNot) {
    BoardFixture f;
    ResultPopup& first = OpenResult(f, Modes::SUDOKU_9x9_EASY, 80);
    EXPECT_TRUE(first.highscoreGO->activeSelf());
    EXPECT_FALSE(first.successGO->activeSelf());
    f.driver().Tap(first.claimButton->sceneObject());
    f.driver().Advance(1.6f);
    ResultPopup& tie = OpenResult(f, Modes::SUDOKU_9x9_EASY, 80);
    EXPECT_FALSE(tie.highscoreGO->activeSelf());
    EXPECT_TRUE(tie.successGO->activeSelf());
    EXPECT_THAT(f.state().highscore->GetHighscores(Modes::SUDOKU_9x9_EASY).highscores,
                testing::ElementsAre(80, 80));
}

TEST(ResultPopup, StarsShowTheSpriteOfTheRating) {
    // Easy's limits: the fastest times earn more stars.
    const ModeInfo& easy = *Modes::GetMode(Modes::SUDOKU_9x9_EASY);
    struct Case {
        int32_t duration;
        int stars;
        const char* sprite;
    } cases[] = {{easy.starDuration[3], 4, "sprites/star_platinum"},
                 {easy.starDuration[1], 2, "sprites/star_silver"}};
    for (const Case& k : cases) {
        BoardFixture f;
        ResultPopup& p = OpenResult(f, Modes::SUDOKU_9x9_EASY, k.duration);
        ASSERT_EQ(Modes::GetStar(Modes::SUDOKU_9x9_EASY, k.duration), k.stars);
        engine::SceneObject* row = p.starContainer->sceneObject();
        std::vector<std::string> shown;
        for (const auto& child : row->children()) {
            if (child->activeSelf()) {
                shown.push_back(child->GetComponent<engine::Image>()->sprite.name);
            }
        }
        ASSERT_EQ(shown.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shown[static_cast<size_t>(i)], i < k.stars ? k.sprite : "sprites/star_empty");
        }
    }
}

TEST(ResultPopup, TheClaimCreditsAtOnceAndOnlyOnce) {
    BoardFixture f;
    int routed = 0;
    RunningServices().routes.toppings = [&routed] { ++routed; };
    ResultPopup& p = OpenResult(f, Modes::SUDOKU_9x9_EASY, 60);
    const int32_t before = f.state().coin->GetCoins();
    f.driver().Tap(p.claimButton->sceneObject());
    // In one write at the claim, not coin by coin.
    EXPECT_EQ(f.state().coin->GetCoins(), before + 187);
    EXPECT_EQ(f.state().GetInt(ResultPopup::PENDING_REWARD), 0);
    f.driver().Tap(p.claimButton->sceneObject());
    f.driver().Tap(p.doubleButton->sceneObject());
    EXPECT_EQ(f.state().coin->GetCoins(), before + 187);
    // The counter starts from the balance less the coins in the air and
    // counts up to the balance as they land.
    CoinCounter* counter = CoinCounter::Ensure(RunningServices());
    ASSERT_NE(counter, nullptr);
    f.driver().Frame();
    EXPECT_LT(counter->shown(), before + 187);
    f.driver().Advance(1.2f);
    EXPECT_EQ(routed, 1);
    f.driver().Advance(3.0f);
    EXPECT_EQ(Currency::InFlight(RunningServices()), 0);
    EXPECT_EQ(counter->shown(), before + 187);
    EXPECT_EQ(f.state().coin->GetCoins(), before + 187);
    RunningServices().routes.toppings = nullptr;
}

// The toppings screen follows the claim's coin burst: what it shows is
// handed to the backend during the burst, from a copy of its view that is
// never found, woken or shown, and gone by the time the screen comes.
TEST(ResultPopup, TheClaimPreparesTheToppingsScreenDuringTheCoinBurst) {
    BoardFixture f;
    std::set<std::string> texts, sprites;
    bool copyFound = false;
    engine::SetDrawPreparer([&](const engine::DrawList& soon) {
        copyFound = copyFound || f.driver().Find("ToppingsUI") != nullptr;
        for (const engine::DrawCommand& command : soon) {
            if (const auto* text = std::get_if<engine::DrawText>(&command)) {
                texts.insert(text->text);
            } else if (const auto* quad = std::get_if<engine::DrawQuad>(&command)) {
                sprites.insert(quad->sprite);
            }
        }
    });
    ResultPopup& p = OpenResult(f, Modes::SUDOKU_9x9_EASY, 60);
    EXPECT_TRUE(texts.empty()) << "nothing prepared before the claim";
    f.driver().Tap(p.claimButton->sceneObject());
    for (int frame = 0; frame < 50 && RunningServices().screens.preparing(); ++frame) {
        f.driver().Frame();
    }
    EXPECT_FALSE(RunningServices().screens.preparing()) << "done within the burst";
    EXPECT_FALSE(copyFound) << "the copy answers to no path meant for the view";
    // The view's own caption and pictures, as its template makes them.
    EXPECT_TRUE(texts.count("Toppings") > 0);
    EXPECT_FALSE(sprites.empty());
    f.driver().Advance(1.2f);
    engine::SceneObject* shown = f.driver().Find("ToppingsUI");
    ASSERT_NE(shown, nullptr) << "the toppings screen came";
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(f.driver().Find("Preparing ToppingsUI"), nullptr);
    // And the texts its controller fills in, as the screen shows them first.
    const ToppingsUI* ui = shown->GetComponent<ToppingsUI>();
    ASSERT_NE(ui, nullptr);
    for (const engine::Text* filled :
         {ui->nameText.get(), ui->flavourText.get(), ui->statText.get(), ui->setBonusText.get(),
          ui->totalBonusText.get(), ui->coinCostText.get()}) {
        ASSERT_NE(filled, nullptr);
        if (filled->sceneObject()->activeInHierarchy() && !filled->text.empty()) {
            EXPECT_TRUE(texts.count(filled->text) > 0) << filled->text;
        }
    }
    engine::SetDrawPreparer(nullptr);
}

// Without a backend that prepares (the browser's), no copy of a view is
// made at all: it would cost the frames of the burst for nothing.
TEST(ResultPopup, WithoutAPreparerNoViewIsCopiedToPrepare) {
    BoardFixture f;
    Services& s = RunningServices();
    engine::SetDrawPreparer(nullptr);
    s.screens.Prepare(s.store.toppingUI.get());
    EXPECT_FALSE(s.screens.preparing());
    engine::SetDrawPreparer([](const engine::DrawList&) {});
    s.screens.Prepare(s.store.toppingUI.get());
    EXPECT_TRUE(s.screens.preparing()) << "with one it is";
    engine::SetDrawPreparer(nullptr);
}

TEST(ResultPopup, APendingRewardIsCreditedAtTheNextStartAndNeverTwice) {
    platform::MemoryPreferenceStore store;
    int32_t before = 0;
    {
        BoardFixture f(540, 960, 1.0f / 60, &store);
        before = f.state().coin->GetCoins();
        OpenResult(f, Modes::SUDOKU_9x9_EASY, 100);
        EXPECT_EQ(f.state().GetInt(ResultPopup::PENDING_REWARD), 157);
        // The application ends before the claim.
    }
    {
        BoardFixture f(540, 960, 1.0f / 60, &store);
        EXPECT_EQ(f.state().coin->GetCoins(), before + 157);
        EXPECT_EQ(f.state().GetInt(ResultPopup::PENDING_REWARD), 0);
    }
    {
        BoardFixture f(540, 960, 1.0f / 60, &store);
        EXPECT_EQ(f.state().coin->GetCoins(), before + 157);
    }
}

// A doubled Pro reward flies as 100 pictures; at 30 frames per second all of
// them leave within the half second, from where the button was.
TEST(ResultPopup, ADoubledProBurstLaunchesEveryCoinWithinHalfASecond) {
    BoardFixture f(540, 960, 1.0f / 30);
    ResultPopup& p = OpenResult(f, Modes::SUDOKU_9x9_EXPERT, 200);
    const int32_t doubled = 2 * 2500;
    const int coins = Reward::BurstCoinCount(doubled);
    ASSERT_EQ(coins, 100);
    const int alreadyFlying = CoinsAlive();
    f.driver().Tap(p.doubleButton->sceneObject());  // press and release: two frames
    f.driver().Advance(0.5f);
    EXPECT_EQ(CoinsAlive() - alreadyFlying, coins);
    EXPECT_EQ(Currency::InFlight(RunningServices()), doubled);
    f.driver().Advance(4.0f);
    EXPECT_EQ(CoinsAlive(), 0);
    EXPECT_EQ(Currency::InFlight(RunningServices()), 0);
}

// The counter counts up from the old balance to the new one, frame by
// frame as the coins land, and never down: the reward is credited at the
// claim, and the whole of it is in the air from then on, not only the coins
// the burst has released so far.
TEST(ResultPopup, TheCounterOnlyCountsUpFromTheOldBalanceToTheNew) {
    struct Case {
        const char* button;
        int32_t mode, duration, reward;
    } cases[] = {
        {"Claim", Modes::SUDOKU_9x9_EASY, 60, 187},
        {"Double it!", Modes::SUDOKU_9x9_EASY, 60, 374},
        {"Double it!", Modes::SUDOKU_9x9_EXPERT, 200, 5000},
    };
    for (const Case& k : cases) {
        BoardFixture f;
        RunningServices().routes.toppings = [] {};
        ResultPopup& p = OpenResult(f, k.mode, k.duration);
        CoinCounter* counter = CoinCounter::Ensure(RunningServices());
        ASSERT_NE(counter, nullptr);
        f.driver().Frame();
        const int64_t before = f.state().coin->GetCoins();
        ASSERT_EQ(counter->shown(), before);
        const bool doubled = std::string(k.button) != "Claim";
        f.driver().Tap((doubled ? p.doubleButton : p.claimButton)->sceneObject());
        int64_t last = counter->shown();
        EXPECT_EQ(last, before) << k.button << ": nothing has landed yet";
        for (int frame = 0; frame < 60 * 5; ++frame) {
            f.driver().Frame();
            EXPECT_GE(counter->shown(), last) << k.button << " " << k.reward << ", frame " << frame;
            last = counter->shown();
        }
        EXPECT_EQ(last, before + k.reward) << k.button;
        RunningServices().routes.toppings = nullptr;
    }
}
