// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/TextUtility.h"

#include <gtest/gtest.h>

#include "platform/NumberFormat.h"

using platform::NumberFormat;

// Checks the two text helpers on fixed values: coin amounts are grouped by whichever number format
// is in force, which the test replaces through override objects, and second counts become a clock
// text with an optional sign and day count.
TEST(TextUtility, CoinTextFollowsTheDeviceNumberFormat) {
    {
        // The inner block ends this override before the German one is made.
        platform::NumberFormat::Override english(platform::NumberFormat::English());
        EXPECT_EQ(TextUtility::CoinText(0), "0");
        EXPECT_EQ(TextUtility::CoinText(25000), "25,000");
        EXPECT_EQ(TextUtility::CoinText(1234567), "1,234,567");
        EXPECT_EQ(TextUtility::CoinText(-7500), "-7,500");
    }
    platform::NumberFormat::Override german(platform::NumberFormat::ForLocale("de_DE.UTF-8"));
    EXPECT_EQ(TextUtility::CoinText(1234567), "1.234.567")
        << "de_DE.UTF-8 missing: run scripts/setup";
}

TEST(TextUtility, TimeSpanTextIsHoursMinutesSecondsWithDaysInFront) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The last value has no positive counterpart
    // in 32 bits, hence 08 where the largest value gives 07.
    for (const Case& c :
         {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{100, "00:01:40"}, Case{125, "00:02:05"},
          Case{3725, "01:02:05"}, Case{86399, "23:59:59"}, Case{86400, "1.00:00:00"},
          Case{90061, "1.01:01:01"}, Case{2147483647, "24855.03:14:07"}, Case{-5, "-00:00:05"},
          Case{-2147483647 - 1, "-24855.03:14:08"}}) {
        EXPECT_EQ(TextUtility::TimeSpanText(c.seconds), c.text) << c.seconds;
    }
}
