// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using platform::Random;

// Checks a seeded random generator for repeatability, for the bounds of its ranges and for even
// distribution. The seeds are fixed, so a run draws the same numbers each time and the statistical
// tolerances cannot fail by chance.
TEST(Random, SameSeedGivesSameSequence) {
    platform::Random a(42);
    platform::Random b(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.NextU32(), b.NextU32());
    }
    platform::Random c(43);
    platform::Random d(42);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        // Counts equal draws at the same position. Different seeds may still coincide now and
        // then, so a few matches are allowed.
        same += c.NextU32() == d.NextU32() ? 1 : 0;
    }
    EXPECT_LT(same, 3);
}

TEST(Random, RangeStaysInsideHalfOpenIntervalAndReachesEveryValue) {
    struct Case {
        int min, max;
    };
    // max is excluded: -3 to 2 has the five values -3 to 1, and 0 to 1 has only 0.
    for (Case c : {Case{0, 9}, Case{-3, 2}, Case{500, 3000}, Case{0, 1}}) {
        platform::Random random(7);
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The range from 500 to 3000 has 2500 values, about eight draws for each, so some may
        // never turn up. Only narrow ranges must be complete.
        if (c.max - c.min <= 100) {
            EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
        }
    }
}

TEST(Random, EmptyRangeAnswersMin) {
    platform::Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A max below min counts as empty too.
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, RangeCoversTheWholeInt32Span) {
    platform::Random random(3);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width, 2^32 - 1, does not fit an int, so a plain max - min would overflow here.
        const int v = random.Range(INT32_MIN, INT32_MAX);
        negative |= v < 0;
        positive |= v > 0;
        ASSERT_LT(v, INT32_MAX);
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, ValueIsInClosedUnitIntervalWithAUniformMean) {
    platform::Random random(11);
    double sum = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of this many uniform draws strays by roughly 0.0006, far less than the tolerance.
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(Random, PointsInsideUnitSphereFillIt) {
    platform::Random random(5);
    double sx = 0, sy = 0, sz = 0;
    int outerShell = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const auto p = random.InsideUnitSphere();
        const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // The margin allows for float rounding in the length.
        ASSERT_LE(len, 1.0f + 1e-6f);
        sx += p.x;
        sy += p.y;
        sz += p.z;
        outerShell += len > 0.5f ? 1 : 0;
    }
    EXPECT_NEAR(sx / n, 0.0, 0.02);
    EXPECT_NEAR(sy / n, 0.0, 0.02);
    EXPECT_NEAR(sz / n, 0.0, 0.02);
    // Uniform in volume: seven eighths of the points lie beyond half the radius.
    EXPECT_NEAR(static_cast<double>(outerShell) / n, 0.875, 0.02);
}
