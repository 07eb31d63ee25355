// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace engine {
class Scene;
}  // namespace engine

// The scene the desktop program shows until the game's own screens exist,
// and the scene the rendering tests and the benchmark draw: sprites (SVG
// and PNG, rotated, tinted, kept in proportion), a missing sprite, text
// with colour markup in several sizes and alignments, group alpha, a
// clipping mask, rounded rectangles of every kind, and a pad that shows and
// logs the pointer events it receives.
class TestScene {
  public:
    // The size the scene is laid out for, in UI units.
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    // Builds the scene under the canvas of `scene`. Its pictures are read
    // from `dataDir`.
    static void Build(engine::Scene& scene, const std::string& dataDir);
};
