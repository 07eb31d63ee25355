// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::web {

// A rectangle of whole canvas pixels, y downwards, right and bottom
// excluded; empty when right <= left or bottom <= top.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    long long area() const { return empty() ? 0 : 1LL * (right - left) * (bottom - top); }
    bool Meets(const PixelRect& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
               o.top < bottom;
    }
    static PixelRect Union(const PixelRect& a, const PixelRect& b);
    bool operator==(const PixelRect&) const = default;
};

// Where two draw lists drawn one after the other differ on the canvas, so
// that a frame redraws only there: a software canvas rasterises every
// command over all the pixels it covers at each commit, and a drag that
// moves one topping over full-screen backgrounds would repaint the whole
// screen several times a frame.
//
// Commands the two lists share, in the same order, draw the same pixels in
// both; only the pixels some other command covers (in either list) can
// change, so the lists are matched in order and the bounds of what is left
// over make the region. Redrawing every command clipped to the region then
// gives the picture a full redraw would (a scaled picture cut by the clip
// may come out a level apart along the cut, as the canvas samples it).
class DirtyRegion {
  public:
    // The pixels a text command may ink, for text whose lines the canvas
    // lays out (it may run past its rectangle).
    using TextBounds = std::function<PixelRect(const DrawText&, int screenHeight)>;

    explicit DirtyRegion(TextBounds textBounds) : _textBounds(std::move(textBounds)) {}

    // The rectangles to redraw for `list` after the last list given (few,
    // disjoint or nearly), or the whole canvas when nothing was drawn
    // before, the canvas changed size, Invalidate was called, or the
    // changes cover most of the canvas anyway. The list becomes the last.
    std::vector<PixelRect> Next(const DrawList& list, int width, int height);
    // The canvas no longer shows the last list (cleared, a sprite arrived).
    void Invalidate() { _valid = false; }

    // The bounds of the command of `list` at `index` as the last Next saw
    // it, for skipping what lies outside the region.
    const PixelRect& Bounds(size_t index) const { return _bounds[index]; }

    // The pixels a command may touch on a canvas `screenHeight` tall,
    // inside its clip.
    PixelRect CommandBounds(const DrawCommand& command, int screenHeight) const;

    // Rectangles at most; more are merged, those merged cheapest first.
    static constexpr size_t MAX_RECTS = 6;

  private:
    TextBounds _textBounds;
    DrawList _last;
    std::vector<PixelRect> _bounds;
    int _width = 0;
    int _height = 0;
    bool _valid = false;
};

}  // namespace engine::web
