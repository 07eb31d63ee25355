// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "puzzle/Grid.h"

class ModeInfo;

// A day of the proleptic Gregorian calendar, in UTC.
struct CivilDate {
    int32_t year = 1970;
    int32_t month = 1;  // 1..12
    int32_t day = 1;    // 1..31
    bool operator==(const CivilDate& other) const = default;
};

// The daily pizza: one 9x9 puzzle per UTC day, the same on every device
// without a server. Its grid comes from the game's own generator drawing
// from a random source seeded by the date alone, so nothing else a device
// has drawn (or will draw) can change it.
class DailyPuzzle {
  public:
    DailyPuzzle() = delete;

    // Days since 1970-01-01; negative before it.
    static int64_t DayNumber(const CivilDate& date);
    static CivilDate FromDayNumber(int64_t dayNumber);
    // The UTC day of a moment given in seconds since the epoch.
    static CivilDate DateOf(int64_t secondsSinceEpoch);
    // Today, by the UTC clock (a test's manual clock when one is set).
    static CivilDate Today();
    // 0 Monday .. 6 Sunday.
    static int32_t Weekday(const CivilDate& date);
    static int32_t DaysInMonth(int32_t year, int32_t month);

    // The difficulty of the day: the mode whose generation parameters the
    // day's grid uses, Easy on Monday rising to Pro on Sunday.
    static const ModeInfo& ModeOf(const CivilDate& date);
    // The seed of the day's random source: the date and nothing else.
    static uint64_t Seed(const CivilDate& date);
    // The day's clues.
    static Board Generate(const CivilDate& date);
};
