// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "app/PanScreenView.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/PressButton.h"

// The entry of the player's own puzzle: an empty 9x9 board whose tiles are
// tapped to select them, a row of the nine equipped toppings and an eraser
// that fill the selected tile, the line of what is wrong, and paste, clear
// and check. Keys reach the controller through onKey.
class CustomUI : public PanScreenView, public engine::IKeyDownHandler {
  public:
    static constexpr int SIZE = 9;
    // The picker: toppings 1..9, then the eraser.
    static constexpr int PICKS = SIZE + 1;

    // Row by row: index y * 9 + x.
    std::vector<engine::Ref<engine::Button>> tiles;
    std::vector<engine::Ref<engine::Image>> tileFaces;
    std::vector<engine::Ref<engine::Image>> tileToppings;
    std::vector<engine::Ref<engine::Button>> picks;
    std::vector<engine::Ref<engine::Image>> pickToppings;
    engine::Ref<engine::Text> messageText;
    engine::Ref<PressButton> pasteButton;
    engine::Ref<PressButton> clearButton;
    engine::Ref<PressButton> checkButton;

    std::function<void(const engine::KeyEventData&)> onKey;

    void OnCreate() override {}
    void OnKeyDown(const engine::KeyEventData& e) override {
        if (onKey) {
            onKey(e);
        }
    }
};
