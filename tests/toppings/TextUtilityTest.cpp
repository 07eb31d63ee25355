#include "toppings/TextUtility.h"

#include <gtest/gtest.h>

#include "engine/platform/NumberFormat.h"

using engine::NumberFormat;

TEST(TextUtility, CoinTextFollowsTheDeviceNumberFormat) {
    {
        NumberFormat::Override english(NumberFormat::English());
        EXPECT_EQ(TextUtility::CoinText(0), "0");
        EXPECT_EQ(TextUtility::CoinText(25000), "25,000");
        EXPECT_EQ(TextUtility::CoinText(1234567), "1,234,567");
        EXPECT_EQ(TextUtility::CoinText(-7500), "-7,500");
    }
    NumberFormat::Override german(NumberFormat::ForLocale("de_DE.UTF-8"));
    EXPECT_EQ(TextUtility::CoinText(1234567), "1.234.567")
        << "de_DE.UTF-8 missing: run scripts/setup";
}
