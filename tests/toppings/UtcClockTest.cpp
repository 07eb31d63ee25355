// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/UtcClock.h"

#include <gtest/gtest.h>

using platform::UtcClock;
using namespace std::chrono;

TEST(UtcClock, ManualClocksOverrideTheSystemClockAndNest) {
    auto before = system_clock::now();
    {
        platform::UtcClock::Manual outer(int64_t{1'000});
        EXPECT_EQ(platform::UtcClock::Now(), system_clock::time_point(seconds(1'000)));
        {
            platform::UtcClock::Manual inner(int64_t{4'000'000'000});  // past the 32-bit rollover
            EXPECT_EQ(platform::UtcClock::Now(), system_clock::time_point(seconds(4'000'000'000)));
            inner.Advance(seconds(5));
            EXPECT_EQ(platform::UtcClock::Now(), system_clock::time_point(seconds(4'000'000'005)));
        }
        EXPECT_EQ(platform::UtcClock::Now(), system_clock::time_point(seconds(1'000)));
        outer.SetSeconds(-60);  // a device clock set to before 1970
        EXPECT_EQ(platform::UtcClock::Now(), system_clock::time_point(seconds(-60)));
    }
    // Back on the system clock once every manual clock is gone.
    EXPECT_GE(platform::UtcClock::Now(), before);
}
