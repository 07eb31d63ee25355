// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace engine {

// The time of the current scene (see Scene::Current), as game code reads it.
// Every value is 0 when no scene exists.
class Time {
  public:
    // Seconds since the scene started, as of the current frame.
    static float time();
    // Seconds since the previous frame.
    static float deltaTime();
    // The length of one fixed step (0.02 s unless changed).
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Frames stepped so far; the first frame is 1.
    static int64_t frameCount();
    // The frame rate the program asks its backend for; 60 unless changed.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

// The screen of the current scene, in pixels.
class Screen {
  public:
    static int width();
    static int height();
};

}  // namespace engine
