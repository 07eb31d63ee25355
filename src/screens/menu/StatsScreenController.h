// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"
#include "screens/menu/StatsUI.h"

// The player's statistics: one page per difficulty and one for the daily
// pizza, turned with the arrows, each with the chart of its latest wins;
// beneath them the streaks, the coins and the toppings of the whole game.
class StatsScreenController : public ScreenController {
  public:
    struct Args {};

    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    void Dispose() override {}

    void HandleBackClick();
    // The page before or after, round the end.
    void Turn(int32_t step);

    // The statistics key of each page: the five difficulties, then the daily.
    static const std::array<int32_t, 6>& PageKeys();
    int32_t page() const { return _page; }
    StatsUI* ui() const { return _ui.get(); }

  private:
    void ShowPage();
    void ShowTotals();

    int32_t _page = 0;
    engine::Ref<StatsUI> _ui;
};
