// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/DailyPuzzle.h"

#include <array>
#include <chrono>

#include "platform/Random.h"
#include "platform/UtcClock.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGenerator.h"

namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

// Howard Hinnant's days-from-civil: exact for every Gregorian date, with
// no time zone and no library calendar in between.
int64_t DailyPuzzle::DayNumber(const CivilDate& date) {
    const int64_t y = static_cast<int64_t>(date.year) - (date.month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t m = date.month;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate DailyPuzzle::FromDayNumber(int64_t dayNumber) {
    const int64_t z = dayNumber + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int32_t>(y), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

CivilDate DailyPuzzle::DateOf(int64_t secondsSinceEpoch) {
    return FromDayNumber(FloorDiv(secondsSinceEpoch, SECONDS_PER_DAY));
}

CivilDate DailyPuzzle::Today() {
    return DateOf(std::chrono::duration_cast<std::chrono::seconds>(
                      platform::UtcClock::Now().time_since_epoch())
                      .count());
}

int32_t DailyPuzzle::Weekday(const CivilDate& date) {
    // 1970-01-01 was a Thursday (3 counted from Monday).
    return static_cast<int32_t>(((DayNumber(date) % 7) + 7 + 3) % 7);
}

int32_t DailyPuzzle::DaysInMonth(int32_t year, int32_t month) {
    const CivilDate first{year, month, 1};
    const CivilDate next = month == 12 ? CivilDate{year + 1, 1, 1} : CivilDate{year, month + 1, 1};
    return static_cast<int32_t>(DayNumber(next) - DayNumber(first));
}

const ModeInfo& DailyPuzzle::ModeOf(const CivilDate& date) {
    static constexpr std::array<int32_t, 7> BY_WEEKDAY{
        Modes::SUDOKU_9x9_EASY,  Modes::SUDOKU_9x9_MEDIUM, Modes::SUDOKU_9x9_MEDIUM,
        Modes::SUDOKU_9x9_HARD,  Modes::SUDOKU_9x9_HARD,   Modes::SUDOKU_9x9_VERY_HARD,
        Modes::SUDOKU_9x9_EXPERT};
    return *Modes::GetMode(BY_WEEKDAY[static_cast<size_t>(Weekday(date))]);
}

uint64_t DailyPuzzle::Seed(const CivilDate& date) {
    // The date as a number read the same everywhere, mixed so that
    // neighbouring days start far apart in the generator's state.
    uint64_t x = static_cast<uint64_t>(date.year) * 10000 +
                 static_cast<uint64_t>(date.month) * 100 + static_cast<uint64_t>(date.day);
    x ^= 0x5049'5a5a'4144'4159ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

Board DailyPuzzle::Generate(const CivilDate& date) {
    const ModeInfo& mode = ModeOf(date);
    platform::Random own(Seed(date));
    // The generator draws from the shared source; for this one grid that is
    // the day's own, and the game's source is left exactly where it was.
    platform::Random::Use use(own);
    return SudokuGenerator::GenerateBoard(*mode.logic, mode.difficulty);
}
