// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/Reward.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <vector>

#include "SaveFixture.h"
#include "platform/Log.h"
#include "puzzle/ModeInfo.h"
#include "puzzle/Modes.h"
#include "toppings/ToppingState.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct RewardCase {
    int32_t modeId;
    int32_t duration;
    float percentage;
    int32_t toppingCoins;
    double speedPercentage;
    int32_t speedCoins;
    int32_t total;
    int32_t doubled;
};

std::ostream& operator<<(std::ostream& os, const RewardCase& c) {
    return os << "mode " << c.modeId << " in " << c.duration << " s with +" << c.percentage << "%";
}

class RewardTableTest : public ::testing::TestWithParam<RewardCase> {
  protected:
    static void SetUpTestSuite() { Modes::Initialize(); }
};

// Every mode, fast (within its start time) and slow: the speed percentage is
// 150 up to the start time, then falls by the mode's decay per second, and
// never goes below 0.
TEST_P(RewardTableTest, ShowsTheParts) {
    const RewardCase& c = GetParam();
    const ModeInfo* mode = Modes::GetMode(c.modeId);
    ASSERT_NE(mode, nullptr);
    const Reward::Amounts a = Reward::Compute(*mode, c.duration, c.percentage);
    EXPECT_EQ(a.baseCoins, mode->baseCoin);
    EXPECT_EQ(a.toppingCoins, c.toppingCoins);
    EXPECT_DOUBLE_EQ(a.speedPercentage, c.speedPercentage);
    EXPECT_EQ(a.speedCoins, c.speedCoins);
    EXPECT_EQ(a.total, c.total);
    EXPECT_EQ(a.doubled, c.doubled);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, RewardTableTest,
    ::testing::Values(
        // Tutorial and Easy: 75 coins, 1 point a second after 60 s.
        RewardCase{2, 30, 0, 0, 150, 112, 187, 374},
        RewardCase{3, 45, 25, 18, 150, 112, 205, 410},  // 18.75, 112.5
        RewardCase{3, 60, 0, 0, 150, 112, 187, 374},    // the last second at full speed
        RewardCase{3, 61, 0, 0, 149, 111, 186, 372},    // 111.75
        RewardCase{3, 100, 25, 18, 110, 82, 175, 350},  // 82.5: less than at 45 s
        RewardCase{3, 210, 25, 18, 0, 0, 93, 186},      // no speed left
        RewardCase{3, 100000, 25, 18, 0, 0, 93, 186},   // and never below nothing
        // Medium: 250 coins, 0.5 a second after 120 s.
        RewardCase{4, 100, 0, 0, 150, 375, 625, 1250},
        RewardCase{4, 200, 16, 40, 110, 275, 565, 1130},
        // Hard: 500 coins, 0.25 a second after 240 s.
        RewardCase{5, 241, 0, 0, 149.75, 748, 1248, 2496},  // 748.75
        RewardCase{5, 600, 50, 250, 60, 300, 1050, 2100},
        // Very Hard: 750 coins, 0.125 a second after 360 s.
        RewardCase{6, 361, 0, 0, 149.875, 1124, 1874, 3748},  // 1124.0625
        RewardCase{6, 1560, 0, 0, 0, 0, 750, 1500},
        // Pro: 1000 coins, 0.1 a second after 360 s; 149.9 % is 1499 coins,
        // not the 1498 of single-precision arithmetic.
        RewardCase{7, 300, 0, 0, 150, 1500, 2500, 5000},
        RewardCase{7, 361, 0, 0, 149.9, 1499, 2499, 4998},
        RewardCase{7, 1000, 25, 250, 86, 860, 2110, 4220},
        RewardCase{7, kMax, 50, 500, 0, 0, 1500, 3000}));

// A reward past the balance's range stops at its end instead of wrapping
// into a negative amount; the sum and the doubling are taken in 64 bits.
TEST(RewardTest, TotalsAndDoublingsPastTheBalancesRangeAreClamped) {
    ModeInfo mode;
    mode.maxSpeedBonusPercentage = 150;
    mode.speedBonusDecayPerSecond = 1;
    mode.speedBonusDecayStartAt = 60;

    mode.baseCoin = 1'100'000'000;
    Reward::Amounts a = Reward::Compute(mode, 1000, 0);  // no speed amount
    EXPECT_EQ(a.total, 1'100'000'000);
    EXPECT_EQ(a.doubled, kMax) << "2.2 billion does not fit";

    mode.baseCoin = 1'000'000'000;
    a = Reward::Compute(mode, 10, 50);  // 1e9 + 5e8 + 1.5e9
    EXPECT_EQ(a.toppingCoins, 500'000'000);
    EXPECT_EQ(a.speedCoins, 1'500'000'000);
    EXPECT_EQ(a.total, kMax);
    EXPECT_EQ(a.doubled, kMax);

    mode.baseCoin = kMax;
    a = Reward::Compute(mode, 10, 100);
    EXPECT_EQ(a.speedCoins, kMax);
    EXPECT_EQ(a.total, kMax);
}

class RewardToppingsTest : public SaveFixture {
  protected:
    RewardToppingsTest() {
        Modes::Initialize();
        toppings.Load(save);
    }
    platform::Log::Capture log;  // a fresh save warns that no record exists yet
    ToppingState toppings;
};

TEST_F(RewardToppingsTest, TakesTheBonusAndTheSetOfTheEquipment) {
    const ModeInfo& easy = *Modes::GetMode(3);
    Reward::Amounts a = Reward::Compute(easy, 45, toppings);
    EXPECT_EQ(a.toppingPercentage, 0);
    EXPECT_EQ(a.toppingCoins, 0);
    EXPECT_EQ(a.set, ToppingCategory::NONE);

    ToppingState::Model record;
    record.equippedToppings = {30, 23, 2, 3, 20, 18, 26, 27, 25};  // vegetarian, 16 %
    save.Store(ToppingState::RECORD, record);
    toppings.Load(save);
    a = Reward::Compute(easy, 45, toppings);
    EXPECT_EQ(a.toppingPercentage, 16);
    EXPECT_EQ(a.toppingCoins, 12);
    EXPECT_EQ(a.set, ToppingCategory::VEGETARIAN);
    EXPECT_EQ(a.total, 75 + 12 + 112);
}

// A burst shares its coins out so that they add up exactly: up to 30 each
// picture is one coin; beyond, 30 plus the whole root of the excess, each
// carrying the same rounded-up share until the remainder runs out.
TEST(RewardBurstTest, AHundredCoinsFlyAsThirtyEightPictures) {
    const std::vector<int32_t> shares = Reward::BurstShares(100);
    ASSERT_EQ(shares.size(), 38u);
    std::vector<int32_t> expected(33, 3);
    expected.insert(expected.end(), {1, 0, 0, 0, 0});
    EXPECT_EQ(shares, expected);
}

TEST(RewardBurstTest, SharesAlwaysAddUpToTheCount) {
    struct Case {
        int32_t count, pictures, firstShare;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{30, 30, 1}, Case{31, 31, 1}, Case{34, 32, 2},
                          Case{5002, 100, 51}, Case{5001, 100, 51}, Case{4999, 100, 50},
                          Case{4930, 100, 50}, Case{4929, 99, 50}, Case{kMax, 46370, 46312}}) {
        const std::vector<int32_t> shares = Reward::BurstShares(c.count);
        ASSERT_EQ(static_cast<int32_t>(shares.size()), c.pictures) << c.count;
        EXPECT_EQ(Reward::BurstCoinCount(c.count), c.pictures) << c.count;
        EXPECT_EQ(shares.front(), c.firstShare) << c.count;
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), int64_t{0}), c.count) << c.count;
        EXPECT_TRUE(std::is_sorted(shares.rbegin(), shares.rend())) << "never rising";
    }
    EXPECT_TRUE(Reward::BurstShares(0).empty());
    EXPECT_TRUE(Reward::BurstShares(-5).empty());
}

// Released by the time that has passed, not one per frame: a doubled Pro
// reward's 100 pictures are all out within half a second at 30 frames a
// second, several in a frame.
TEST(RewardBurstTest, PicturesAreReleasedByElapsedTimeWithinHalfASecond) {
    EXPECT_EQ(Reward::BurstReleasedBy(100, 0), 1) << "the first at once";
    EXPECT_EQ(Reward::BurstReleasedBy(100, 1.0 / 30), 7);
    EXPECT_EQ(Reward::BurstReleasedBy(100, 0.495), 100);
    EXPECT_EQ(Reward::BurstReleasedBy(100, 0.49), 99);
    EXPECT_EQ(Reward::BurstReleasedBy(30, 1.0 / 60), 2) << "one every 1/60 s";
    EXPECT_EQ(Reward::BurstReleasedBy(30, 5), 30);
    EXPECT_EQ(Reward::BurstReleasedBy(0, 1), 0);
    int frames = 0;
    for (double t = 0; Reward::BurstReleasedBy(100, t) < 100; t += 1.0 / 30) {
        ++frames;
    }
    EXPECT_EQ(frames, 15) << "the last ones leave in the 16th frame, at 0.5 s";
}

}  // namespace
