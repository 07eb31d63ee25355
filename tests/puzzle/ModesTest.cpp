// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "puzzle/Modes.h"

namespace {

// Pins down the table of modes: the star limits, the settings stored under each id, and the
// ordered list of available modes with their ranks. The fixture fills the table before each test,
// because the lookups read static state rather than an object the test owns. When the tests share
// a process this initializes repeatedly, and the last test checks that a repeat keeps both records
// and list.
class ModesTest : public testing::Test {
  protected:
    void SetUp() override { Modes::Initialize(); }
};

TEST_F(ModesTest, StarThresholdsAreInclusiveOnTheBetterSide) {
    struct Case {
        int32_t id, duration, stars;
    };
    // Many pairs sit on both sides of a limit: mode 3 gives four stars at 85 and three at 86. Its
    // last star is lost past 100000, a duration of 0 earns none, and ids without a mode still give
    // 3 for a duration of 50.
    const Case cases[] = {
        {3, 85, 4},     {3, 86, 3},     {3, 100, 3},  {3, 101, 2}, {3, 120, 2}, {3, 121, 1},
        {3, 100000, 1}, {3, 100001, 0}, {3, 0, 0},    {3, 1, 4},   {2, 85, 4},  {4, 200, 4},
        {4, 213, 3},    {4, 280, 2},    {4, 281, 1},  {5, 280, 4}, {5, 325, 3}, {5, 520, 2},
        {5, 521, 1},    {6, 455, 4},    {6, 493, 3},  {6, 732, 2}, {6, 733, 1}, {7, 500, 4},
        {7, 581, 3},    {7, 1478, 2},   {7, 1479, 1}, {0, 50, 3},  {9, 50, 3},  {0, 0, 0},
        {-1, 50, 3},    {10, 50, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Modes::GetStar(c.id, c.duration), c.stars) << c.id << " in " << c.duration;
    }
}

TEST_F(ModesTest, TableHoldsTheSixModesUnderTheirIds) {
    for (int32_t id : {-1, 0, 1, 8, 9, 10}) {
        EXPECT_EQ(Modes::GetMode(id), nullptr) << id;
    }
    struct Row {
        int32_t id;
        const char* name;
        int32_t width;
        float difficulty;
        int32_t baseCoin;
        float decayPerSecond, decayStartAt;
    };
    const Row rows[] = {
        {2, "Tutorial", 4, 0.0f, 75, 1.0f, 60.0f},        {3, "Easy", 9, 0.0f, 75, 1.0f, 60.0f},
        {4, "Medium", 9, 0.5f, 250, 0.5f, 120.0f},        {5, "Hard", 9, 0.75f, 500, 0.25f, 240.0f},
        {6, "Very Hard", 9, 0.875f, 750, 0.125f, 360.0f}, {7, "Pro", 9, 0.95f, 1000, 0.1f, 360.0f},
    };
    for (const Row& r : rows) {
        const ModeInfo* mode = Modes::GetMode(r.id);
        ASSERT_NE(mode, nullptr) << r.id;
        EXPECT_EQ(mode->id, r.id);
        EXPECT_EQ(mode->name, r.name);
        EXPECT_EQ(mode->logic->Width(), r.width);
        EXPECT_EQ(mode->difficulty, r.difficulty);
        EXPECT_EQ(mode->baseCoin, r.baseCoin);
        EXPECT_EQ(mode->maxSpeedBonusPercentage, 150);
        EXPECT_EQ(mode->speedBonusDecayPerSecond, r.decayPerSecond);
        EXPECT_EQ(mode->speedBonusDecayStartAt, r.decayStartAt);
        EXPECT_EQ(mode->starDuration[0], 100000);
    }
    // Each mode has a rules object of its own.
    EXPECT_NE(Modes::GetMode(3)->logic.get(), Modes::GetMode(4)->logic.get());
}

TEST_F(ModesTest, AvailableModesAreTheFiveNineByNineInOrder) {
    std::vector<int32_t> ids;
    for (const ModeInfo* mode : Modes::GetAvailableModes()) {
        ids.push_back(mode->id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 4, 5, 6, 7}));
    // A rank is the position in the list above. Mode 2 has a record but is not in that list, so it
    // gets -1 just like the unknown id 11.
    EXPECT_EQ(Modes::GetRank(3), 0);
    EXPECT_EQ(Modes::GetRank(7), 4);
    EXPECT_EQ(Modes::GetRank(2), -1);
    EXPECT_EQ(Modes::GetRank(11), -1);
}

TEST_F(ModesTest, InitializingAgainKeepsTheRecordsGamesPointTo) {
    const ModeInfo* before = Modes::GetMode(5);
    Modes::Initialize();
    // Compares addresses, not contents: a record moved elsewhere would fail even with equal
    // values.
    EXPECT_EQ(Modes::GetMode(5), before);
    // A second run that appended to the list would leave ten entries.
    EXPECT_EQ(Modes::availableModes.size(), 5u);
}

}  // namespace
