// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/ComfortsPopup.h"

#include "engine/input/PointerEvents.h"
#include "state/StateManager.h"

void ComfortsPopup::Initialize() {
    OnClick(backButton.get(), [this] { Hide(); });
    for (size_t i = 0; i < switches.size(); ++i) {
        OnClick(switches[i].get(), [this, i] { Flip(static_cast<Switch>(i)); });
    }
    Show();
}

void ComfortsPopup::UpdateView() {}

bool ComfortsPopup::IsOn(Switch which) const {
    const ComfortSettings s = ComfortSettings::Read(*state());
    switch (which) {
        case SAME_TOPPING:
            return s.sameToppingHighlight;
        case CLEAR_MARKS:
            return s.clearMarksOnPlace;
        case TAP_TO_PLACE:
            return s.tapToPlace;
        case DIGITS:
            return s.toppingDigits;
        case DRAG_FEEDBACK:
            // Until the player chooses, it follows the pointer in use.
            return s.DragFeedbackFor(engine::Input::pointerIsTouch());
        case SWITCHES:
            break;
    }
    return false;
}

void ComfortsPopup::Flip(Switch which) {
    ComfortSettings s = ComfortSettings::Read(*state());
    const bool on = !IsOn(which);
    switch (which) {
        case SAME_TOPPING:
            s.sameToppingHighlight = on;
            break;
        case CLEAR_MARKS:
            s.clearMarksOnPlace = on;
            break;
        case TAP_TO_PLACE:
            s.tapToPlace = on;
            break;
        case DIGITS:
            s.toppingDigits = on;
            break;
        case DRAG_FEEDBACK:
            s.dragFeedback = on ? ComfortSettings::Feedback::On : ComfortSettings::Feedback::Off;
            break;
        case SWITCHES:
            return;
    }
    s.Write(*state());
    Show();
}

void ComfortsPopup::Show() {
    for (size_t i = 0; i < knobs.size(); ++i) {
        if (engine::Image* knob = knobs[i].get()) {
            knob->sprite = {IsOn(static_cast<Switch>(i)) ? "sprites/switch_on"
                                                         : "sprites/switch_off"};
        }
    }
}
