// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/BoxGridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {

// Lays children out row by row in a grid where each column is as wide as its widest child and each
// row as high as its tallest, so boxes of unequal size still line up. Both methods measure through
// the same helpers, so the reported size matches the tracks used for placing; children keep their
// own size.
struct Tracks {
    std::vector<float> widths;
    std::vector<float> heights;
};

// columns must be at least 1, since it divides here; both callers clamp it.
Tracks Measure(const std::vector<engine::RectTransform*>& children, int columns) {
    Tracks t;
    const size_t n = children.size();
    const size_t c = static_cast<size_t>(columns);
    // Fewer children than columns: unused columns get no track, hence no gap.
    t.widths.assign(std::min(n, c), 0);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    t.heights.assign((n + c - 1) / c, 0);
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector2 size = children[i]->sizeDelta();
        t.widths[i % c] = std::max(t.widths[i % c], size.x);
        t.heights[i / c] = std::max(t.heights[i / c], size.y);
    }
    return t;
}

float Sum(const std::vector<float>& v, float gap) {
    float total = 0;
    for (float x : v) {
        total += x;
    }
    // Widths 179, 141 and 179 with gap 6 give 511. Without the empty check, size() - 1 would wrap
    // around.
    return v.empty() ? 0 : total + gap * static_cast<float>(v.size() - 1);
}

}  // namespace

engine::Vector2 BoxGridLayout::ContentSize() const {
    const Tracks t = Measure(LayoutChildren(), std::max(1, columnCount));
    return {Sum(t.widths, spacing.x), Sum(t.heights, spacing.y)};
}

void BoxGridLayout::ApplyLayout() {
    const std::vector<engine::RectTransform*> children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const int columns = std::max(1, columnCount);
    const Tracks t = Measure(children, columns);
    const engine::Vector2 content{Sum(t.widths, spacing.x), Sum(t.heights, spacing.y)};
    const engine::Rect r = rectTransform()->rect();
    const engine::Vector2 f = engine::AlignmentFraction(childAlignment);
    const float startX = padding.left + (r.width - padding.left - padding.right - content.x) * f.x;
    // Offsets run down from the top, so the fraction is flipped: f.y of 1 leaves the content
    // against the top padding.
    const float startY =
        padding.top + (r.height - padding.top - padding.bottom - content.y) * (1.0f - f.y);
    float y = startY;
    size_t i = 0;
    for (size_t row = 0; row < t.heights.size(); ++row) {
        float x = startX;
        for (size_t column = 0; column < t.widths.size() && i < children.size(); ++column, ++i) {
            engine::RectTransform* child = children[i];
            const engine::Vector2 size = child->sizeDelta();
            SetChildAlongAxis(child, 0, x, size.x);
            SetChildAlongAxis(child, 1, y, size.y);
            // Steps by the track, not the child, so a narrow child does not shift later columns.
            x += t.widths[column] + spacing.x;
        }
        y += t.heights[row] + spacing.y;
    }
}
