// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/DailyGiftState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "SaveFixture.h"
#include "platform/UtcClock.h"

namespace {

using platform::UtcClock;

// The first second that no longer fits a signed 32-bit integer; one second earlier is INT32_MAX.
constexpr int64_t kRollover = int64_t{1} << 31;  // 2038-01-19 03:14:08 UTC

class DailyGiftStateTest : public SaveFixture {
  protected:
    DailyGiftStateTest() {
        gift.Load(save);
        coins.Load(save);
    }

    platform::UtcClock::Manual clock{int64_t{1'766'448'000}};  // 2025-12-23 00:00:00 UTC
    DailyGiftState gift;
    CoinState coins;
};

}  // namespace

TEST(DailyGiftTime, IsTheLowThirtyTwoBitsOfTheSecondsSince1970) {
    using namespace std::chrono;
    struct Case {
        platform::UtcClock::TimePoint at;
        int32_t time;
    };
    const Case cases[] = {
        {platform::UtcClock::TimePoint(seconds(0)), 0},
        {platform::UtcClock::TimePoint(seconds(1'766'448'000) + milliseconds(999)), 1'766'448'000},
        {platform::UtcClock::TimePoint(seconds(kRollover - 1)), INT32_MAX},
        {platform::UtcClock::TimePoint(seconds(kRollover)), INT32_MIN},
        {platform::UtcClock::TimePoint(seconds(kRollover + 86401)), INT32_MIN + 86401},
        // Before 1970 the fraction is cut towards zero.
        {platform::UtcClock::TimePoint(-milliseconds(1500)), -1},
    };
    for (const Case& c : cases) {
        // GetTime takes no clock argument; it reads the time that this object puts in place.
        platform::UtcClock::Manual clock(c.at);
        EXPECT_EQ(DailyGiftState::GetTime(), c.time) << c.at.time_since_epoch().count();
    }
}

TEST_F(DailyGiftStateTest, FirstGiftIsDueAtOnceAndAddsFiveHundredCoins) {
    EXPECT_TRUE(gift.CanCollectCoins());
    gift.CollectCoins();
    EXPECT_EQ(coins.GetCoins(), 500);
    EXPECT_EQ(Stored("LAST_DAILY_GIFT_COIN"), DailyGiftState::GetTime());
    // Asking again the same day changes nothing.
    EXPECT_FALSE(gift.CanCollectCoins());
    gift.CollectCoins();
    EXPECT_EQ(coins.GetCoins(), 500);
}

// A kill between the gift's time and its coins would keep the gift taken
// and the coins never credited.
TEST_F(DailyGiftStateTest, TheGiftsTimeAndCoinsReachTheStoreTogether) {
    store.commits.clear();
    gift.CollectCoins();
    ASSERT_EQ(store.commits.size(), 1u);
    EXPECT_EQ(store.commits[0],
              (std::set<std::string>{"default-save/COIN", "default-save/LAST_DAILY_GIFT_COIN"}));
}

TEST_F(DailyGiftStateTest, NextGiftNeedsMoreThanADayAlsoAcrossThe2038Rollover) {
    const int64_t starts[] = {
        1'766'448'000,      // today
        kRollover - 100,    // the day runs over the rollover
        kRollover - 86400,  // the day ends exactly at the rollover
        kRollover + 5000,   // both times already wrapped (negative)
    };
    // With the start 100 s before the rollover, the gift is stored as 2147483548 and the time a
    // day later reads -2147397348. The elapsed time must still count as 86400 seconds, not as a
    // huge negative number.
    for (int64_t t : starts) {
        // Clears both the balance and the last gift time, so that every start begins with a first
        // gift.
        store.DeleteAll();
        clock.SetSeconds(t);
        gift.CollectCoins();
        ASSERT_EQ(coins.GetCoins(), 500) << t;

        // Exactly one day is not enough; the gift falls due one second later.
        clock.SetSeconds(t + 86400);
        EXPECT_FALSE(gift.CanCollectCoins()) << t;
        gift.CollectCoins();
        EXPECT_EQ(coins.GetCoins(), 500) << t;

        clock.SetSeconds(t + 86401);
        EXPECT_TRUE(gift.CanCollectCoins()) << t;
        gift.CollectCoins();
        EXPECT_EQ(coins.GetCoins(), 1000) << t;
        EXPECT_EQ(Stored("LAST_DAILY_GIFT_COIN"), DailyGiftState::GetTime()) << t;
    }
}

TEST_F(DailyGiftStateTest, ClockSetBackLessThanADayGivesNothingUntilADayPastTheLastGift) {
    gift.CollectCoins();
    const platform::UtcClock::TimePoint given = clock.Time();
    clock.Set(given - std::chrono::hours(20));
    gift.Load(save);
    EXPECT_FALSE(gift.CanCollectCoins());
    clock.Set(given + std::chrono::seconds(86400));
    EXPECT_FALSE(gift.CanCollectCoins());
    clock.Set(given + std::chrono::seconds(86401));
    EXPECT_TRUE(gift.CanCollectCoins());
}

// A start with the clock years ahead (2040) must not block the gift until
// then: a last gift more than a day in the future is a wrong clock, and the
// gift is due a day after the start that finds it.
TEST_F(DailyGiftStateTest, ALastGiftMoreThanADayAheadMakesTheGiftDueADayLater) {
    const platform::UtcClock::TimePoint today = clock.Time();
    for (auto ahead : {std::chrono::hours(24 * 365 * 15), std::chrono::hours(25)}) {
        store.DeleteAll();
        clock.Set(today + ahead);
        gift.CollectCoins();
        clock.Set(today);
        gift.Load(save);  // the next start, with the clock right again
        EXPECT_FALSE(gift.CanCollectCoins());
        clock.Set(today + std::chrono::seconds(86401));
        EXPECT_TRUE(gift.CanCollectCoins()) << ahead.count();
        gift.CollectCoins();
        EXPECT_EQ(coins.GetCoins(), 1000);
    }
}

// The time here reads as INT32_MIN + 3600. Measured against a last time of 0 it would lie far in
// the past, so a save without a gift must count as due by itself.
TEST_F(DailyGiftStateTest, FreshSaveAfterTheRolloverStillGetsItsFirstGift) {
    clock.SetSeconds(kRollover + 3600);
    EXPECT_TRUE(gift.CanCollectCoins());
    gift.CollectCoins();
    EXPECT_EQ(coins.GetCoins(), 500);
    EXPECT_FALSE(gift.CanCollectCoins());
}
