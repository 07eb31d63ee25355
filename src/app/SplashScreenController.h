// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"
#include "platform/Translate.h"

class SplashUI;

// Shows the splash screen. The play button runs the action it was given
// (the content opens a popup with it); the sound button switches the sound
// off and on, stored at once under "NO_AUDIO".
class SplashScreenController : public ScreenController {
  public:
    struct Args {
        std::function<void()> onPlay;
    };

    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    void Dispose() override {}

    static std::string SoundCaption(bool soundOn) {
        return soundOn ? platform::Tr("Sound: on") : platform::Tr("Sound: off");
    }

  private:
    void ToggleSound();

    engine::Ref<SplashUI> _view;
    std::function<void()> _onPlay;
};
