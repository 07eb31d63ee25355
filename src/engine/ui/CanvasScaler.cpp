// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor;
    }
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 ||
        screen.y <= 0) {
        return 1;
    }
    if (uiScaleMode == ScaleMode::Expand) {
        return std::fmin(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    }
    // Blending the logarithms makes a screen twice as wide and half as high
    // come out at scale 1 with a match of 0.5.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::fmin(std::fmax(matchWidthOrHeight, 0.0f), 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
