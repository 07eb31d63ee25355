// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace engine::sdl {
class OffscreenTarget;
class DrawListRenderer;
}  // namespace engine::sdl

// Renders the test scene offscreen, deterministically: a fixed size, a
// manual clock, a fixed number of frames, the font given. Shared by the
// render-scene tool, the reference-image test and the frame benchmark.
class TestSceneRender {
  public:
    static constexpr int FRAMES = 3;

    // The folder of the scene's pictures in the source tree, for the tests
    // and the benchmark, and the font the scene uses unless told otherwise
    // (DejaVu Sans: stable, so reference images stay valid). Programs take
    // the pictures from their asset folder instead.
    static std::string DataDir();
    static std::string DefaultFont();

    // Builds the scene at the target's size, runs `frames` frames of 1/60 s
    // and draws the last one into the target, with the pictures of `dataDir`.
    // False when the target is unusable.
    static bool Render(engine::sdl::OffscreenTarget& target, const std::string& font,
                       int frames = FRAMES, const std::string& dataDir = DataDir());
};
