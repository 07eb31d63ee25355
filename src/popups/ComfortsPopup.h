// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "popups/Popup.h"
#include "state/ComfortSettings.h"
#include "widgets/PressButton.h"

// The settings' page of comforts, opened over the settings popup: one
// switch per comfort, each written to the save the moment it flips (the
// play screen follows at once, also when it lies under the popup).
class ComfortsPopup : public Popup {
  public:
    enum Switch {
        SAME_TOPPING = 0,
        CLEAR_MARKS,
        TAP_TO_PLACE,
        DIGITS,
        DRAG_FEEDBACK,
        SWITCHES,
    };
    // Popup::backButton returns to the settings.
    std::array<engine::Ref<PressButton>, SWITCHES> switches;
    // The switch's picture: on or off.
    std::array<engine::Ref<engine::Image>, SWITCHES> knobs;

    void Initialize() override;
    void UpdateView() override;

    void Flip(Switch which);
    // Whether the switch shows on.
    bool IsOn(Switch which) const;

  private:
    void Show();
};
