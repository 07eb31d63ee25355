// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"

#include "screens/menu/MoveSelectUI.h"

// The home screen: the five difficulties, the toppings screen and the
// settings. On each arrival it may ask the player for a rating (after a
// won grid, every sixth time, until the player has rated) or, when it does
// not, hands out the daily coin gift.
class ModeSelectScreenController : public ScreenController {
  public:
    // Saved keys.
    // The player is asked at the 1st, 7th, 13th ... opportunity.
    static constexpr int32_t RATE_EVERY = 6;

    // Nothing: whether the last grid may ask for a rating is in the run's
    // session (Session::lastPuzzleIsRateable).
    struct Args {};

    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    void Dispose() override {}

    void OpenMode(int32_t modeId);
    void HandleCustomizeClick();
    void HandleSettingClick();
    // Whether this arrival asks for a rating; counts the opportunity.
    bool ShowRatingPopup();

    MoveSelectUI* ui() const { return _ui.get(); }
    bool isFirst() const { return _isFirst; }

  private:
    engine::Ref<MoveSelectUI> _ui;
    bool _isFirst = false;
};
