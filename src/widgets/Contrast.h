// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Math.h"

// How well a text reads against what lies behind it, as the WCAG 2 rules
// measure it: relative luminance and the contrast ratio of two colours.
namespace contrast {

// The text size from which a label counts as large: every text of the game
// is in its bold font, but Comfortaa's bold strokes are thin, so large
// starts at 24 units rather than at the 18.7 px of bold text on the web.
constexpr float LARGE_TEXT = 24;
// Body text needs 4.5:1, large text 3:1.
constexpr float BODY_RATIO = 4.5f;
constexpr float LARGE_RATIO = 3.0f;

// 0 for black to 1 for white; the alpha is ignored.
float RelativeLuminance(engine::Color c);
// From 1 (the same) to 21 (black on white), whichever colour is lighter.
float Ratio(engine::Color a, engine::Color b);
// The ratio a text of that size needs.
constexpr float Required(float fontSize) {
    return fontSize >= LARGE_TEXT ? LARGE_RATIO : BODY_RATIO;
}
// `top` drawn over the opaque `below`, with top's alpha: what the eye sees.
engine::Color Over(engine::Color top, engine::Color below);

}  // namespace contrast
