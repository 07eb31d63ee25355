// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/PanScreenView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "widgets/PressButton.h"

// The first screen until the mode select screen exists: the logo, a play
// button and the sound switch. Its OnCreate does nothing; the controller
// wires the buttons.
class SplashUI : public PanScreenView {
  public:
    engine::Ref<PressButton> playButton;
    engine::Ref<PressButton> soundButton;

    void OnCreate() override {}
};
