// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/DirtyRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::web {

namespace {

// Smoothing and anti-aliasing reach about a pixel past an edge.
constexpr int MARGIN = 2;

// Points (y up) to the pixels they span (y down), with the margin.
template <typename Points>
PixelRect Around(const Points& points, int screenHeight) {
    // The limits start reversed, so without points minX stays above maxX and the result is empty.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, static_cast<float>(screenHeight) - p.y);
        maxY = std::max(maxY, static_cast<float>(screenHeight) - p.y);
    }
    if (minX > maxX || !std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) ||
        !std::isfinite(maxY)) {
        return {};
    }
    auto clampInt = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
    // Rounded outwards, then widened: x from 10.2 to 20.7 gives 8 to 23. Right and bottom are one
    // past the last pixel.
    return {clampInt(std::floor(minX)) - MARGIN, clampInt(std::floor(minY)) - MARGIN,
            clampInt(std::ceil(maxX)) + MARGIN, clampInt(std::ceil(maxY)) + MARGIN};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    // Rectangles that do not meet give crossed edges, such as left 20 and right 10; Add therefore
    // checks for empty before it merges.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The clip as the renderer sets it: whole pixels whose centres lie inside.
PixelRect ClipPixels(const ClipRect& clip, int screenHeight) {
    // Must round as CanvasRenderer::SetClip does. lround and round both take halves away from
    // zero, so the edges agree.
    const Rect& r = clip.rect;
    return {static_cast<int>(std::lround(r.x)),
            static_cast<int>(std::lround(static_cast<float>(screenHeight) - (r.y + r.height))),
            static_cast<int>(std::lround(r.x + r.width)),
            static_cast<int>(std::lround(static_cast<float>(screenHeight) - r.y))};
}

void Add(std::vector<PixelRect>& rects, PixelRect r) {
    if (r.empty()) {
        return;
    }
    // Overlapping rectangles become one: the clip path stays simple, and
    // no pixel is listed twice.
    for (bool merged = true; merged;) {
        // Each merge starts the search again, because the grown box can reach one already passed.
        // {12,5,22,15} misses {0,0,10,10}, but joined with {5,12,15,30} it becomes {5,5,22,30} and
        // meets it. Every merge removes an entry, so the loop ends.
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].Meets(r)) {
                r = PixelRect::Union(r, rects[i]);
                rects.erase(rects.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
        }
    }
    rects.push_back(r);
}

}  // namespace

PixelRect PixelRect::Union(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle must not count, or its zeros would stretch the union to the canvas's
    // corner.
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

PixelRect DirtyRegion::CommandBounds(const DrawCommand& command, int screenHeight) const {
    PixelRect bounds = std::visit(
        [&](const auto& c) -> PixelRect {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, DrawQuad>) {
                return Around(c.corners, screenHeight);
            } else if constexpr (std::is_same_v<T, DrawMesh>) {
                std::vector<Vector2> points;
                points.reserve(c.vertices.size());
                for (const MeshVertex& v : c.vertices) {
                    points.push_back(v.position);
                }
                return Around(points, screenHeight);
            } else {
                // Without a text callback the bounds are empty, and a changed text marks nothing
                // for redrawing.
                return _textBounds ? _textBounds(c, screenHeight) : PixelRect{};
            }
        },
        command);
    const ClipRect& clip =
        std::visit([](const auto& c) -> const ClipRect& { return c.clip; }, command);
    // The clip narrows the bounds, so a large mesh behind a small clip dirties only what shows.
    return clip.enabled ? Intersect(bounds, ClipPixels(clip, screenHeight)) : bounds;
}

std::vector<PixelRect> DirtyRegion::Next(const DrawList& list, int width, int height) {
    const PixelRect canvas{0, 0, width, height};
    std::vector<PixelRect> next(list.size());
    std::vector<bool> known(list.size(), false);
    std::vector<PixelRect> rects;
    // A new size also makes the old bounds useless, since flipping y depends on the height.
    const bool whole = !_valid || width != _width || height != _height;
    if (!whole) {
        // Matched in order, with a short look-ahead for what was inserted
        // or taken out; a command matched keeps the bounds it had.
        constexpr size_t LOOK_AHEAD = 8;
        size_t i = 0, j = 0;
        auto changedNew = [&](size_t at) {
            next[at] = CommandBounds(list[at], height);
            known[at] = true;
            Add(rects, Intersect(next[at], canvas));
        };
        auto changedOld = [&](size_t at) { Add(rects, Intersect(_bounds[at], canvas)); };
        while (i < _last.size() && j < list.size()) {
            // Equal commands cover equal pixels, so the stored bounds are copied and text is not
            // measured again.
            if (_last[i] == list[j]) {
                next[j] = _bounds[i];
                known[j] = true;
                ++i;
                ++j;
                continue;
            }
            size_t inserted = 0, removed = 0;
            // The nearest match wins. From A B C to A X B C, B is found one place on in the new
            // list, so only X is dirty; from A B C to A C, C is found one place on in the old
            // list, so only B's former place is.
            for (size_t k = 1; k <= LOOK_AHEAD && inserted == 0 && removed == 0; ++k) {
                if (j + k < list.size() && _last[i] == list[j + k]) {
                    inserted = k;
                } else if (i + k < _last.size() && _last[i + k] == list[j]) {
                    removed = k;
                }
            }
            if (inserted > 0) {
                for (size_t k = 0; k < inserted; ++k) {
                    changedNew(j++);
                }
            } else if (removed > 0) {
                for (size_t k = 0; k < removed; ++k) {
                    changedOld(i++);
                }
            } else {
                // With no match nearby it counts as a replacement. The old place is marked as well
                // as the new one, or a moved sprite would leave its image behind.
                changedOld(i++);
                changedNew(j++);
            }
        }
        // One list has run out: old commands left over have vanished, new ones were appended.
        while (i < _last.size()) {
            changedOld(i++);
        }
        while (j < list.size()) {
            changedNew(j++);
        }
        while (rects.size() > MAX_RECTS) {
            // The pair whose union adds the fewest pixels becomes one.
            size_t bestA = 0, bestB = 1;
            long long bestCost = std::numeric_limits<long long>::max();
            for (size_t a = 0; a < rects.size(); ++a) {
                for (size_t b = a + 1; b < rects.size(); ++b) {
                    // The cost is the pixels neither rectangle asked for: two 10 by 10 squares
                    // side by side cost 200 - 100 - 100 = 0.
                    long long cost = PixelRect::Union(rects[a], rects[b]).area() - rects[a].area() -
                                     rects[b].area();
                    if (cost < bestCost) {
                        bestCost = cost;
                        bestA = a;
                        bestB = b;
                    }
                }
            }
            PixelRect merged = PixelRect::Union(rects[bestA], rects[bestB]);
            // bestB is the higher index, so erasing it first leaves bestA valid. Add then takes in
            // any third rectangle the union now overlaps, and each round leaves at least one
            // fewer.
            rects.erase(rects.begin() + static_cast<long>(bestB));
            rects.erase(rects.begin() + static_cast<long>(bestA));
            Add(rects, merged);
        }
    }
    // Fills in what the comparison did not, which is every command when the whole canvas is
    // redrawn; the next call and Bounds need them all.
    for (size_t k = 0; k < list.size(); ++k) {
        if (!known[k]) {
            next[k] = CommandBounds(list[k], height);
        }
    }
    long long area = 0;
    for (const PixelRect& r : rects) {
        area += r.area();
    }
    // Past half the canvas the clip saves less than it costs.
    if (whole || area * 2 > canvas.area()) {
        rects = {canvas};
    }
    // From here this list counts as drawn, so the caller must paint every returned rectangle: the
    // next call will not report these changes again.
    _last = list;
    _bounds = std::move(next);
    _width = width;
    _height = height;
    _valid = true;
    return rects;
}

}  // namespace engine::web
