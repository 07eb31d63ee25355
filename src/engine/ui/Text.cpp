// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

namespace {

// Measures labels, picks the font size they are drawn at and emits them as text runs. One measurer
// is shared by all labels; PreferredSize and FittedSize reach it through Measure, which falls back
// on Estimate while none is installed. Both strip the markup first when richText is on, so tags
// take up no room. Draw asks FittedSize for a size in local units, scales it to pixels and adds
// the coloured spans, corners and clip.
Text::Measurer& InstalledMeasurer() {
    static Text::Measurer measurer;
    return measurer;
}

// A rough guess for tests without a font: half an em per character, lines
// of 1.2 em, wrapped at whole characters.
Vector2 Estimate(std::string_view text, float size, float wrapWidth) {
    const float charWidth = size * 0.5f;
    size_t perLine = 0;
    if (wrapWidth > 0 && charWidth > 0) {
        // At least one character per line, however narrow the box, which also keeps the division
        // below away from zero.
        perLine = std::max<size_t>(1, static_cast<size_t>(wrapWidth / charWidth));
    }
    size_t lines = 0;
    size_t widest = 0;
    size_t start = 0;
    // The `<=` counts the empty line after a final newline, and gives empty text one line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const size_t len = end - start;
        // Rounds up: at size 20 and wrap width 55, 5 characters fit a line, so 12 characters take
        // 3 lines and the estimate is 50 by 72.
        const size_t wrapped = perLine > 0 ? std::max<size_t>(1, (len + perLine - 1) / perLine) : 1;
        lines += wrapped;
        widest = std::max(widest, perLine > 0 ? std::min(len, perLine) : len);
        start = end + 1;
    }
    return {static_cast<float>(widest) * charWidth, static_cast<float>(lines) * size * 1.2f};
}

}  // namespace

void Text::SetMeasurer(Measurer measurer) {
    InstalledMeasurer() = std::move(measurer);
}

Vector2 Text::Measure(std::string_view text, std::string_view font, float size, float wrapWidth) {
    const Measurer& m = InstalledMeasurer();
    return m ? m(text, font, size, wrapWidth) : Estimate(text, size, wrapWidth);
}

Vector2 Text::PreferredSize(float wrapWidth) const {
    const std::string plain = richText ? TextMarkup::Strip(text) : text;
    return Measure(plain, font, fontSize, wrapWidth);
}

float Text::FittedSize(Vector2 box) const {
    // Shrinking is off without a floor below fontSize, and the text is then not measured at all.
    if (minFontSize <= 0 || minFontSize >= fontSize || text.empty()) {
        return fontSize;
    }
    if (_fit.text == text && _fit.box == box && _fit.fontSize == fontSize &&
        _fit.minFontSize == minFontSize) {
        return _fit.fitted;
    }
    const std::string plain = richText ? TextMarkup::Strip(text) : text;
    auto fits = [&](float size) {
        const Vector2 need = Measure(plain, font, size, wrap ? box.x : 0);
        // Half a unit of slack: measures round to whole pixels.
        return need.x <= box.x + 0.5f && need.y <= box.y + 0.5f;
    };
    float fitted = fontSize;
    // A caption of a word or two a little too long for one line ("Sehr
    // schwer") reads better a little smaller than broken in two; a sentence
    // still wraps.
    const Vector2 oneLine = Measure(plain, font, fontSize, 0);
    // At most one space, so no more than two words separated by a space.
    const bool caption = std::count(plain.begin(), plain.end(), ' ') <= 1;
    const bool nearlyOneLine = wrap && caption && plain.find('\n') == std::string::npos &&
                               oneLine.x > box.x && oneLine.x * 0.8f <= box.x;
    if (nearlyOneLine) {
        // Measured without wrapping, to find the largest step that fits on one line. At fontSize
        // 20 in a box 100 wide, a caption 115 wide that scales evenly is about 98 at size 17 and
        // stops there. If no step fits, the wrapped fitting below decides.
        for (float size = std::floor(fontSize - 1); size >= fontSize * 0.8f; size -= 1) {
            const Vector2 need = Measure(plain, font, size, 0);
            if (need.x <= box.x + 0.5f && need.y <= box.y + 0.5f) {
                _fit = {text, box, fontSize, minFontSize, size};
                return size;
            }
        }
    }
    if (!fits(fontSize)) {
        // Whole-unit steps from the top: the largest size that fits.
        fitted = minFontSize;
        // The floor itself is not measured: it is the answer when no larger step fits, even if the
        // text still overflows.
        for (float size = std::floor(fontSize - 1); size > minFontSize; size -= 1) {
            if (fits(size)) {
                fitted = size;
                break;
            }
        }
    }
    _fit = {text, box, fontSize, minFontSize, fitted};
    return fitted;
}

void Text::Draw(const DrawContext& context, DrawList& out) const {
    if (text.empty()) {
        return;
    }
    DrawText run;
    run.text = text;
    run.color = color;
    run.color.a *= context.alpha;
    // Checked before the markup is parsed, so a transparent label draws nothing even if its markup
    // names other colours.
    if (run.color.a <= 0) {
        return;
    }
    if (richText) {
        // Parsed with the unfaded colour because the loop applies the group alpha; passing
        // run.color would fade the spans that inherit it twice.
        run.spans = TextMarkup::Parse(text, color);
        for (auto& span : run.spans) {
            span.color.a *= context.alpha;
        }
    } else {
        run.spans.push_back({text, run.color});
    }
    run.font = font;
    // The label's height scale on screen turns its size into pixels.
    const Vector3 up = context.localToScreen.MultiplyVector({0, 1, 0});
    const Rect& box = context.rect;
    // The length of the transformed up vector is the scale even when the label is rotated: size 14
    // under a scale of 2 is drawn at 28. Fitting happens before scaling, in the same local units
    // as the box.
    run.fontSize = FittedSize({box.width, box.height}) * std::sqrt(up.x * up.x + up.y * up.y);
    run.alignment = alignment;
    run.wrap = wrap;
    const Rect& r = context.rect;
    const Vector3 local[4] = {{r.x, r.y, 0},
                              {r.x, r.y + r.height, 0},
                              {r.x + r.width, r.y + r.height, 0},
                              {r.x + r.width, r.y, 0}};
    // Starts inside out, so the first corner replaces both limits.
    Vector2 lo{1e30f, 1e30f};
    Vector2 hi{-1e30f, -1e30f};
    for (int i = 0; i < 4; ++i) {
        run.corners[i] = ToVector2(context.localToScreen.MultiplyPoint(local[i]));
        lo = {std::min(lo.x, run.corners[i].x), std::min(lo.y, run.corners[i].y)};
        hi = {std::max(hi.x, run.corners[i].x), std::max(hi.y, run.corners[i].y)};
    }
    run.rect = Rect::MinMax(lo, hi);
    run.clip = context.clip;
    out.emplace_back(std::move(run));
}

}  // namespace engine
