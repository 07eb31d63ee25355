// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"
#include "puzzle/DailyPuzzle.h"
#include "screens/menu/DailyUI.h"

class SudokuGame;

// The daily pizza: today's grid (resumed when it is in progress, made
// from the date otherwise), the month with the days won, the streaks and
// the daily's own best times.
class DailyScreenController : public ScreenController {
  public:
    struct Args {};

    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    void Dispose() override {}

    void HandleBackClick();
    void HandlePlayClick();

    // Today's grid in progress, or null; a grid of an earlier day is no
    // longer the daily and is not handed out.
    static std::shared_ptr<SudokuGame> CurrentGame(StateManager& state, const CivilDate& today);

    DailyUI* ui() const { return _ui.get(); }
    const CivilDate& today() const { return _today; }

  private:
    CivilDate _today;
    engine::Ref<DailyUI> _ui;
};
