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
    // Where the text does not fit its rectangle at fontSize (a long word of
    // another language), it is drawn smaller, down to this floor; 0: never.
    float minFontSize = 0;

    // Labels let the pointer through unless asked, so a caption never steals
    // a press from the element beside it.
    Text() { raycastTarget = false; }

    // The size of the visible text laid out at `wrapWidth` (0: no wrap) in
    // local units, from the installed measurer.
    Vector2 PreferredSize(float wrapWidth = 0) const;
    // The size the text is drawn at in a rectangle of `box` local units:
    // fontSize, or smaller down to minFontSize where that does not fit
    // (wrapped at the box's width when the label wraps).
    float FittedSize(Vector2 box) const;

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

  private:
    // The last answer of FittedSize, asked again every frame.
    struct Fit {
        std::string text;
        Vector2 box;
        float fontSize = 0, minFontSize = 0;
        float fitted = 0;
    };
    mutable Fit _fit;
};

}  // namespace engine
