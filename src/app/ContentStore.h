// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "app/Background.h"
#include "engine/core/Math.h"
#include "platform/AudioOutput.h"

// The game's sounds, backgrounds and confetti colours: what every screen
// reaches by slot name. Filled once by the content (src/content), read-only
// for the whole run.
class ContentStore {
  public:
    Background menuBackground;
    Background gameBackground;
    std::vector<engine::Color> confettiColors;
    platform::SoundClip buttonClip;
    platform::SoundClip pickupClip;
    platform::SoundClip dropOffClip;
    platform::SoundClip metallicClip;
    platform::SoundClip errorClip;
    platform::SoundClip winClip;
    platform::SoundClip highscoreClip;

    ContentStore() = default;
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;
};
