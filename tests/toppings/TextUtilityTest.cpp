#include "toppings/TextUtility.h"

#include <gtest/gtest.h>

#include "platform/NumberFormat.h"

using platform::NumberFormat;

TEST(TextUtility, CoinTextFollowsTheDeviceNumberFormat) {
    {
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
