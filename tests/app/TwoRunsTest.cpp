// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two games one after the other in one process, as the tests and tools run
// them: the second starts from nothing the first left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CoinFlights.h"
#include "app/Routes.h"
#include "app/Session.h"
#include "screens/board/Currency.h"
#include "screens/menu/ModeSelectScreenController.h"
#include "screens/menu/ToppingsScreenController.h"
#include "state/ComfortSettings.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"
#include "toppings/CoinState.h"

namespace {

// What a game shows of itself that a previous run could leave behind.
struct Observed {
    bool homeEntrance = false;  // the home screen played its first entrance
    int32_t coins = 0;
    bool lastPuzzleIsRateable = false;
    int comfortsRevision = 0;
    int64_t coinsInFlight = 0;
    bool coinContainer = false;
    std::vector<std::string> events;
};

Observed Observe(GameHarness& game) {
    Observed o;
    Services& s = game.services();
    auto* home = game.Controller<ModeSelectScreenController>();
    o.homeEntrance = home != nullptr && home->isFirst();
    o.coins = s.state.coin->GetCoins();
    o.lastPuzzleIsRateable = s.session.lastPuzzleIsRateable;
    o.comfortsRevision = s.state.comfortsRevision;
    o.coinsInFlight = Currency::InFlight(s);
    o.coinContainer = Currency::container(s) != nullptr;
    for (const auto& e : game.appEvents->events) {
        o.events.push_back(e.name);
    }
    return o;
}

// Starts a game on a fresh memory store and answers what it shows at once.
Observed StartFresh(GameHarness& game) {
    game.Start();
    game.appEvents->CompleteInitialization();
    game.Advance(1.6f);
    return Observe(game);
}

TEST(TwoRuns, TheSecondGameStartsFromNothingTheFirstLeftBehind) {
    Observed fresh;
    {
        GameHarness first;
        fresh = StartFresh(first);
        ASSERT_TRUE(fresh.homeEntrance);
        // Everything a run may change: coins, a comfort, the run's flags,
        // coins in the air, a usage event and a screen change.
        Services& s = first.services();
        s.state.coin->IncreaseCoin(500);
        ComfortSettings comforts = ComfortSettings::Read(s.state);
        comforts.tapToPlace = true;
        comforts.Write(s.state);
        s.session.lastPuzzleIsRateable = true;
        Currency::CreateBurst(s, 40, nullptr);
        s.routes.toppings();
        first.Frame(3);
        ASSERT_NE(first.Controller<ToppingsScreenController>(), nullptr);
        const Observed played = Observe(first);
        ASSERT_EQ(played.coins, fresh.coins + 500);
        ASSERT_GT(played.coinsInFlight, 0);
        ASSERT_GT(played.comfortsRevision, fresh.comfortsRevision);
        ASSERT_NE(played.events, fresh.events);
    }
    GameHarness second;
    const Observed again = StartFresh(second);
    EXPECT_TRUE(again.homeEntrance) << "the home screen's first entrance is the run's own";
    EXPECT_EQ(again.coins, fresh.coins);
    EXPECT_FALSE(again.lastPuzzleIsRateable);
    EXPECT_EQ(again.comfortsRevision, fresh.comfortsRevision);
    EXPECT_EQ(again.coinsInFlight, 0);
    EXPECT_FALSE(again.coinContainer);
    EXPECT_EQ(again.events, fresh.events) << "usage events go to the run's own client";
    EXPECT_FALSE(ComfortSettings::Read(second.state()).tapToPlace);
}

}  // namespace
