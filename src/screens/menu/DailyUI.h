// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "app/PanScreenView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/menu/DailyCalendar.h"
#include "widgets/PressButton.h"

// The daily pizza's view: the day and its difficulty, the month's
// calendar, the streaks and the daily's best times, and the play button.
class DailyUI : public PanScreenView {
  public:
    engine::Ref<PressButton> backButton;
    engine::Ref<PressButton> playButton;
    engine::Ref<engine::Text> playText;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> streakText;
    engine::Ref<DailyCalendar> calendar;
    // Fastest first.
    std::vector<engine::Ref<engine::Text>> bestTimes;

    void OnCreate() override {}
};
