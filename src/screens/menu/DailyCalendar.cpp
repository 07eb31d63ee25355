// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/DailyCalendar.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "platform/Translate.h"
#include "puzzle/DailyPuzzle.h"

namespace {

// Fills a prebuilt grid of places with one month. A single pass turns each place into a day number
// by offsetting it with the weekday of the 1st, records that number for DayAt, and updates the
// text, won mark and today ring of the same place. The month names are only marked for translation
// here and are looked up when the title is set.
constexpr std::array<const char*, 12> MONTHS{
    platform::TrNoop("January"), platform::TrNoop("February"), platform::TrNoop("March"),
    platform::TrNoop("April"),   platform::TrNoop("May"),      platform::TrNoop("June"),
    platform::TrNoop("July"),    platform::TrNoop("August"),   platform::TrNoop("September"),
    platform::TrNoop("October"), platform::TrNoop("November"), platform::TrNoop("December")};

}  // namespace

void DailyCalendar::Show(int32_t year, int32_t month, int32_t today,
                         const std::function<bool(int32_t)>& won) {
    if (engine::Text* title = monthText.get()) {
        // Adding 11 maps month 1 to index 0 and month 12 to index 11.
        title->text = platform::Tr(MONTHS[static_cast<size_t>((month + 11) % 12)]) + " " +
                      std::to_string(year);
    }
    const int32_t first = DailyPuzzle::Weekday({year, month, 1});
    const int32_t days = DailyPuzzle::DaysInMonth(year, month);
    for (int place = 0; place < CELLS; ++place) {
        // With the 1st on a Wednesday, first is 2: places 0 and 1 give -1 and 0 and stay empty,
        // and place 2 gives day 1.
        const int32_t day = place - first + 1;
        const bool inMonth = day >= 1 && day <= days;
        _days[static_cast<size_t>(place)] = inMonth ? day : 0;
        const auto i = static_cast<size_t>(place);
        if (i < dayTexts.size() && dayTexts[i]) {
            dayTexts[i]->text = inMonth ? std::to_string(day) : "";
        }
        if (i < wonMarks.size() && wonMarks[i]) {
            // The callback is asked only about days inside the month, and an empty one marks
            // nothing.
            wonMarks[i]->SetActive(inMonth && won && won(day));
        }
        if (i < todayRings.size() && todayRings[i]) {
            todayRings[i]->SetActive(inMonth && day == today);
        }
    }
}
