// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {

// An sRGB channel back to linear light.
float Linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    // The clamp above keeps the base of the power positive, and out-of-range channels count as 0
    // or 1.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(engine::Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Ratio(engine::Color a, engine::Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    // Lighter over darker, so argument order does not matter: equal colours give 1, white and
    // black 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color Over(engine::Color top, engine::Color below) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    // The result is opaque whatever below's alpha: half-transparent white over black gives 0.5
    // grey.
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

}  // namespace contrast
