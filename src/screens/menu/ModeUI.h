// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "app/PanScreenView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "widgets/PressButton.h"

class StarContainer;

// The mode screen's view: the mode's name, its best times with their
// stars, and the resume and new buttons. The controller fills it.
class ModeUI : public PanScreenView {
  public:
    engine::Ref<PressButton> resumeButton;
    engine::Ref<PressButton> newButton;
    engine::Ref<engine::Text> titleText;
    // The grade of the grid in progress, over the resume button; hidden
    // with it.
    engine::Ref<engine::Text> gradeText;
    // One label per best-time row, fastest first, and the stars beside each.
    std::vector<engine::Ref<engine::Text>> highscores;
    std::vector<engine::Ref<StarContainer>> stars;

    void OnCreate() override {}
};
