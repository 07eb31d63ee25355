// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
        REDUCE_MOTION,
        // Not a switch but a choice of three, Auto, Light and Dark, taken in
        // turn; it shows on while the game is dark.
        THEME,
        SWITCHES,
    };
    // Popup::backButton returns to the settings.
    std::array<engine::Ref<PressButton>, SWITCHES> switches;
    // The switch's picture: on or off.
    std::array<engine::Ref<engine::Image>, SWITCHES> knobs;
    // The theme's choice, shown where the switches have their knob.
    engine::Ref<engine::Text> themeValue;

    void Initialize() override;
    void UpdateView() override;

    void Flip(Switch which);
    // Whether the switch shows on.
    bool IsOn(Switch which) const;

  private:
    void Show();
    // After a change of theme: this page and the settings under it again,
    // made in the new look, at rest where they were.
    void Restyle();
};
