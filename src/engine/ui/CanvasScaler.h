// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Sits on the root canvas and decides how many screen pixels one UI unit
// takes, so layouts written for a reference resolution fit any screen.
class CanvasScaler final : public Component {
  public:
    // Expand: the largest scale at which the whole reference resolution
    // still fits the screen, so a layout written for it never runs off the
    // screen; the screen's spare length shows as more room along one axis.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize: pixels per UI unit.
    float scaleFactor = 1;
    // ScaleWithScreenSize and Expand: the screen size the layouts were written for, and
    // how far the scale follows the width (0) or the height (1); in between
    // the two scales are blended logarithmically.
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    // Pixels per UI unit on a screen of that size.
    float ScaleFor(Vector2 screenSize) const;
};

// Marks the root of what is drawn and what the pointer can hit.
class Canvas final : public Component {};

}  // namespace engine
