// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toppings screen through the real program: a store with coins, the
// script that buys and equips a topping and opens a board with it, and a
// second run on the same store that finds it all again.
#include <gtest/gtest.h>

#include <ctime>

#include "FreshStoreScriptTest.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

class ToppingsScriptTest : public FreshStoreScriptTest {
  protected:
    ToppingsScriptTest() : FreshStoreScriptTest("toppings") {}
};

TEST_F(ToppingsScriptTest, BuysAndEquipsAToppingThatANewBoardThenShows) {
    {
        // 100 coins, and today's gift already handed out, so the balance is
        // exactly the price of stuffed olive.
        platform::SqlitePreferenceStore given(store);
        given.SetInt("default-save/COIN", 100);
        given.SetInt("default-save/LAST_DAILY_GIFT_COIN", static_cast<int32_t>(std::time(nullptr)));
    }
    ASSERT_EQ(RunScript("toppings.script"), 0) << output;
    {
        platform::Log::Capture quiet;
        platform::SqlitePreferenceStore saved(store);
        EXPECT_EQ(saved.GetInt("default-save/COIN"), 0);
        EXPECT_TRUE(saved.HasKey("topping"));
    }
    EXPECT_EQ(RunScript("toppings-again.script"), 0) << output;
}

}  // namespace
