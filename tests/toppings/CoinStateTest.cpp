// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/CoinState.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "SaveFixture.h"
#include "platform/KeptAside.h"
#include "platform/Log.h"

namespace {

class CoinStateTest : public SaveFixture {
  protected:
    CoinStateTest() { coins.Load(save); }

    CoinState coins;
};

}  // namespace

TEST_F(CoinStateTest, FreshSaveHasNoCoinsAndIncreasesAreStoredAtOnce) {
    EXPECT_EQ(coins.GetCoins(), 0);
    coins.IncreaseCoin(500);
    EXPECT_EQ(coins.GetCoins(), 500);
    EXPECT_EQ(Stored("COIN"), 500);

    // Another state on the same save sees the same balance: nothing is
    // held in memory.
    CoinState other;
    other.Load(save);
    EXPECT_EQ(other.GetCoins(), 500);
}

TEST_F(CoinStateTest, DecreaseTakesCoinsOnlyWhenTheBalanceCoversThem) {
    struct Case {
        int32_t balance;
        int32_t take;
        bool taken;
        int32_t after;
    };
    const Case cases[] = {
        {0, 0, true, 0},           {7500, 7500, true, 0}, {7499, 7500, false, 7499},
        {10000, 2500, true, 7500}, {0, 1, false, 0},
    };
    for (const Case& c : cases) {
        // Writes the balance beneath the state, so each case starts from its own number whatever
        // the last one left behind.
        store.SetInt("default-save/COIN", c.balance);
        EXPECT_EQ(coins.DecreaseCoin(c.take), c.taken) << c.balance << " - " << c.take;
        EXPECT_EQ(coins.GetCoins(), c.after) << c.balance << " - " << c.take;
    }
}

TEST_F(CoinStateTest, BalanceStopsAtTheEndsOfItsRangeInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    store.SetInt("default-save/COIN", kMax - 100);
    // The exact sum would be 400 above the maximum.
    coins.IncreaseCoin(500);
    EXPECT_EQ(coins.GetCoins(), kMax);
    // Starting at the maximum, a sum in 32 bits would wrap to -2.
    coins.IncreaseCoin(kMax);
    EXPECT_EQ(coins.GetCoins(), kMax);
}

TEST(CoinState, UseBeforeLoadIsAClearError) {
    CoinState coins;
    EXPECT_THROW(coins.GetCoins(), std::logic_error);
    EXPECT_THROW(coins.IncreaseCoin(1), std::logic_error);
}

// No sum the game makes goes below zero (a purchase needs the coins), so a
// negative balance was written by something else: a damaged value, kept
// aside for whoever looks into it, and the player starts from none.
TEST_F(CoinStateTest, ANegativeStoredBalanceIsKeptAsideAndReadsAsNone) {
    store.SetInt("default-save/COIN", -5);
    platform::Log::Capture log;
    CoinState loaded;
    loaded.Load(save);
    EXPECT_EQ(loaded.GetCoins(), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    std::string kept;
    for (const auto& [key, value] : store.Values()) {
        if (platform::KeptAside::OriginalKey(key) == "default-save/COIN") {
            kept = std::get<std::string>(value);
        }
    }
    EXPECT_EQ(kept, "i:-5");
    // A later balance of zero is nothing to keep.
    CoinState again;
    again.Load(save);
    EXPECT_EQ(again.GetCoins(), 0);
}
