// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "widgets/PressButton.h"

// The hint button of the play screen, with its price, and the sentence of
// the hint shown. It only shows; the board screen decides what.
class HintView : public engine::Component {
  public:
    // Template members; the board screen listens to the button.
    engine::Ref<PressButton> hintButton;
    engine::Ref<engine::Text> captionText;
    engine::Ref<engine::SceneObject> bannerGO;
    engine::Ref<engine::Text> bannerText;

    // The button's caption, dimmed when a tap cannot be taken.
    void ShowButton(const std::string& caption, bool available);
    // Empty: the banner is hidden.
    void ShowSentence(const std::string& sentence);
    // Hidden once the grid is won.
    void SetShown(bool shown);
};
