// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label drawn inside the element's rectangle.
class Text final : public Graphic {
  public:
    std::string text;
    std::string font;     // asset name; empty: the default font
    float fontSize = 14;  // in the element's local units
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    bool richText = true;  // colour markup is read; off: shown as written

    // Labels let the pointer through unless asked, so a caption never steals
    // a press from the element beside it.
    Text() { raycastTarget = false; }

    // The size of the visible text laid out at `wrapWidth` (0: no wrap) in
    // local units, from the installed measurer.
    Vector2 PreferredSize(float wrapWidth = 0) const;

    void Draw(const DrawContext& context, DrawList& out) const override;

    // Measures plain text (no markup) of a font at a size; answers width and
    // height. The backend installs one that knows the glyphs; without it, an
    // estimate of 0.5 × size per character and 1.2 × size per line is used.
    // Installing an empty one goes back to the estimate (do so before what
    // the measurer captures goes away).
    using Measurer = std::function<Vector2(std::string_view text, std::string_view font, float size,
                                           float wrapWidth)>;
    static void SetMeasurer(Measurer measurer);
    static Vector2 Measure(std::string_view text, std::string_view font, float size,
                           float wrapWidth);
};

}  // namespace engine
