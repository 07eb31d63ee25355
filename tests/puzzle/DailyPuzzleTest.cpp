// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The daily pizza: the calendar arithmetic it stands on, and a grid that
// depends on the date alone.
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/Modes.h"

namespace {

// Each date is converted to its day number, back again, and to its weekday. Day 0 is 1 January
// 1970, a Thursday, hence weekday 3; day -1 checks that counting also works before it.
TEST(DailyPuzzle, DatesAndWeekdaysRoundTrip) {
    struct Case {
        CivilDate date;
        int64_t dayNumber;
        int32_t weekday;  // 0 Monday
    } cases[] = {
        {{1970, 1, 1}, 0, 3},    {{2000, 2, 29}, 11016, 1}, {{2024, 12, 31}, 20088, 1},
        {{1969, 12, 31}, -1, 2}, {{2038, 1, 19}, 24855, 1}, {{2100, 3, 1}, 47541, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyPuzzle::DayNumber(c.date), c.dayNumber) << c.date.year;
        EXPECT_EQ(DailyPuzzle::FromDayNumber(c.dayNumber), c.date) << c.dayNumber;
        EXPECT_EQ(DailyPuzzle::Weekday(c.date), c.weekday) << c.date.year;
    }
    // A value just below zero belongs to the day before; rounding toward zero would give 1 January
    // 1970.
    EXPECT_EQ(DailyPuzzle::DateOf(-1), (CivilDate{1969, 12, 31}));
    EXPECT_EQ(DailyPuzzle::DaysInMonth(2024, 2), 29);
    // 2100 divides by 100 but not by 400, so it is no leap year, unlike 2000 in the table above.
    EXPECT_EQ(DailyPuzzle::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DailyPuzzle::DaysInMonth(2023, 12), 31);
}

TEST(DailyPuzzle, TheGridOfADateIsTheSameWhateverTheGameHasDrawn) {
    const CivilDate date{2025, 3, 14};
    platform::Random game(1);
    // Named so that it lives to the end of the test and covers every Generate call below.
    platform::Random::Use use(game);
    const Board first = DailyPuzzle::Generate(date);
    // A new seed and 100 draws put the source in another state before the same date is generated
    // again.
    game.Seed(987654321);
    for (int i = 0; i < 100; ++i) {
        game.NextU32();
    }
    EXPECT_EQ(DailyPuzzle::Generate(date), first);
    // The game's own source was not touched by the daily.
    platform::Random expected(987654321);
    // Repeats the seed and the draws on a separate source; one extra draw from `game` inside
    // Generate would put the two out of step.
    for (int i = 0; i < 100; ++i) {
        expected.NextU32();
    }
    EXPECT_EQ(game.NextU32(), expected.NextU32());
    EXPECT_NE(DailyPuzzle::Generate({2025, 3, 15}), first);
}

TEST(DailyPuzzle, EachWeekdayHasItsDifficulty) {
    // 2025-03-10 is a Monday.
    const int32_t expected[] = {Modes::SUDOKU_9x9_EASY,   Modes::SUDOKU_9x9_MEDIUM,
                                Modes::SUDOKU_9x9_MEDIUM, Modes::SUDOKU_9x9_HARD,
                                Modes::SUDOKU_9x9_HARD,   Modes::SUDOKU_9x9_VERY_HARD,
                                Modes::SUDOKU_9x9_EXPERT};
    // Days 10 to 16 stay within March, so adding `d` needs no carry into the next month.
    for (int32_t d = 0; d < 7; ++d) {
        EXPECT_EQ(DailyPuzzle::ModeOf({2025, 3, 10 + d}).id, expected[d]) << d;
    }
}

}  // namespace
