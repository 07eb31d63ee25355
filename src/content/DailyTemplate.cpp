// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "screens/menu/DailyCalendar.h"
#include "screens/menu/DailyUI.h"

namespace content {

namespace {

using engine::Alignment;

constexpr float CELL = 58;
constexpr float CARD_WIDTH = 7 * CELL + 24;
constexpr float CARD_HEIGHT = 60 + 36 + 6 * CELL + 16;
constexpr int BEST_TIMES = 3;
// The mark of a day won: a light basil under the daylight's dark ink, a
// dark one under the evening's light ink, so that the day's number reads.
engine::Color WonMark() {
    return Palette::dark() ? Palette::BASIL_DARK : Palette::Hex(0x7cc67e);
}

// The month card: its name, the weekday initials and six weeks of days.
DailyCalendar* Calendar(Element card) {
    card.Child("Lip").Stretch({0, 8, 0, -8}).Panel(Palette::CRUST, 30);
    Element face = card.Child("Face").Stretch();
    face.Panel(Palette::CREAM, 30);
    auto* calendar = face.Add<DailyCalendar>();
    calendar->monthText = face.Child("Month")
                              .Top(52, {12, 10, 12, 0})
                              .Label("", 30, Alignment::MiddleCenter, Palette::TOMATO);
    // One letter each; the context tells the two Ts and two Ss apart.
    const std::string initials[] = {platform::TrC("Monday", "M"),    platform::TrC("Tuesday", "T"),
                                    platform::TrC("Wednesday", "W"), platform::TrC("Thursday", "T"),
                                    platform::TrC("Friday", "F"),    platform::TrC("Saturday", "S"),
                                    platform::TrC("Sunday", "S")};
    for (int c = 0; c < 7; ++c) {
        face.Child(std::string("Weekday") + std::to_string(c + 1))
            .At(12 + static_cast<float>(c) * CELL, 62, CELL, 32)
            .Label(initials[c], 20, Alignment::MiddleCenter, Palette::INK_SOFT);
    }
    for (int i = 0; i < DailyCalendar::CELLS; ++i) {
        const int week = i / 7;  // the calendar's row
        const int weekday = i % 7;
        Element cell = face.Child("Day" + std::to_string(i + 1))
                           .At(12 + static_cast<float>(weekday) * CELL,
                               96 + static_cast<float>(week) * CELL, CELL, CELL);
        Element ring = cell.Child("Today").Center(CELL - 4, CELL - 4);
        ring.Panel(Palette::CRUST, static_cast<int>(CELL / 2));
        ring.Child("Hole").Stretch(4).Panel(Palette::CREAM, static_cast<int>(CELL / 2) - 4);
        Element won = cell.Child("Won").Center(CELL - 12, CELL - 12);
        won.Panel(WonMark(), static_cast<int>(CELL / 2) - 6);
        calendar->todayRings.emplace_back(ring.object());
        calendar->wonMarks.emplace_back(won.object());
        // Over the mark and the cream alike: ink.
        calendar->dayTexts.emplace_back(
            cell.Child("Number").Stretch().Label("", 22, Alignment::MiddleCenter, Palette::INK));
    }
    return calendar;
}

}  // namespace

// The daily pizza: back at the top left, the title and the day's
// difficulty, the month card with the days won, the streaks and the
// daily's three best times, and the play button at the foot.
std::unique_ptr<engine::Template> DailyTemplate() {
    auto t = std::make_unique<engine::Template>("DailyUI");
    Element root(t->root());
    root.Stretch();
    auto* view = root.Add<DailyUI>();

    view->backButton = menu_layout::IconButton(root.Child("BackButton").At(20, 22, 80, 80),
                                               "sprites/icon_back", Palette::CreamButton());
    root.Child("Title")
        .Top(64, {110, 26, 110, 0})
        .Label(platform::Tr("Daily pizza"), 42, Alignment::MiddleCenter, Palette::INK);
    view->dayText = root.Child("Day")
                        .Top(36, {40, 96, 40, 0})
                        .Label("", 26, Alignment::MiddleCenter, Palette::INK_SOFT);

    Element card = root.Child("Calendar")
                       .AnchorAt(0.5f, 0, CARD_WIDTH, CARD_HEIGHT)
                       .Offset(0, 146 + CARD_HEIGHT / 2);
    view->calendar = Calendar(card);

    const float below = 146 + CARD_HEIGHT + 22;
    view->streakText = root.Child("Streak")
                           .Top(36, {40, below, 40, 0})
                           .Label("", 26, Alignment::MiddleCenter, Palette::INK);
    Element times = root.Child("BestTimes").Top(36, {40, below + 40, 40, 0});
    times.Child("Caption")
        .Dock(Side::Left, 96, {0, 0, 0, 0})
        .Label(platform::Tr("Best"), 24, Alignment::MiddleRight, Palette::INK_SOFT);
    for (int i = 0; i < BEST_TIMES; ++i) {
        view->bestTimes.emplace_back(
            times
                .Child("Time" + std::to_string(i + 1))
                // Inside the 460 units between the margins, whole times.
                .At(104 + static_cast<float>(i) * 120, 0, 116, 36)
                .Label("--:--:--", 22, Alignment::MiddleCenter, Palette::INK));
    }

    PressButton* play = MakePressButton(root.Child("PlayButton").Bottom(92, {70, 0, 70, 50}), "",
                                        Palette::TomatoButton(), 30);
    view->playButton = play;
    view->playText =
        menu_layout::FaceOf(play)
            .Child("Caption")
            .Stretch({12, 0, 12, 0})
            .Label(platform::Tr("Bake today's pizza"), 30, Alignment::MiddleCenter, Palette::WHITE);
    return t;
}

}  // namespace content
