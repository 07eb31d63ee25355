// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "app/PanScreenView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/menu/WinTimesChart.h"
#include "widgets/PressButton.h"

// The statistics screen's view: one mode's figures (picked with the two
// arrows) with the chart of its latest wins, and the player's figures of
// every mode together. The controller fills it.
class StatsUI : public PanScreenView {
  public:
    // The rows of a mode, in this order.
    enum ModeRow { STARTED, WON, WIN_RATE, BEST, AVERAGE, HINTS, MODE_ROWS };
    // The rows of the whole game, in this order.
    enum TotalRow {
        STREAK,
        LONGEST_STREAK,
        COINS_EARNED,
        COINS_SPENT,
        TOPPINGS_BOUGHT,
        TOTAL_ROWS
    };

    engine::Ref<PressButton> backButton;
    engine::Ref<PressButton> previousButton;
    engine::Ref<PressButton> nextButton;
    engine::Ref<engine::Text> modeText;
    std::vector<engine::Ref<engine::Text>> modeValues;
    std::vector<engine::Ref<engine::Text>> totalValues;
    engine::Ref<WinTimesChart> chart;
    // Shown over the chart while the mode has no win.
    engine::Ref<engine::Text> chartEmptyText;

    void OnCreate() override {}
};
