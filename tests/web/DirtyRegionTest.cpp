// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A frame that redraws only where its draw list changed must show what a
// whole redraw would: checked against a tiny rasteriser of solid quads.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "backend/web/DirtyRegion.h"

namespace {

using engine::ClipRect;
using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::DrawQuad;
using engine::DrawText;
using engine::Rect;
using engine::web::DirtyRegion;
using engine::web::PixelRect;

// The canvas is wider than it is high, so code that swaps the two axes or flips y by the wrong
// size gives a different picture.
constexpr int W = 48, H = 40;

// A solid quad over x0..x1, y0..y1 in the engine's axes (y up).
DrawQuad Quad(float x0, float y0, float x1, float y1, float shade = 0.5f) {
    DrawQuad q;
    q.color = Color{shade, shade, shade, 1};
    // Corner 0 holds the smallest x and y and corner 2 the largest. Paint reads just these two, so
    // x0 < x1 and y0 < y1 must hold or nothing is painted.
    q.corners = {engine::Vector2{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    return q;
}

DrawQuad Clipped(DrawQuad q, Rect clip) {
    q.clip = ClipRect{true, clip};
    return q;
}

// The engine's quads and clips as pixels (y down), painted over the
// pixels whose centres they hold; only inside `region`.
using Canvas = std::array<float, W * H>;
// Pixels outside `region` keep what the canvas held before. A region that misses a changed pixel
// therefore leaves the old shade there, which the comparison with a whole repaint finds.
void Paint(Canvas& canvas, const DrawList& list, const std::vector<PixelRect>& region) {
    auto inRegion = [&](int x, int y) {
        for (const PixelRect& r : region) {
            // Right and bottom are exclusive, so {0, 0, W, H} is exactly the whole canvas.
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
                return true;
        }
        return false;
    };
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // No shade used here is negative, so a pixel that lost its quad can't pass for a
            // painted one.
            if (inRegion(x, y))
                canvas[y * W + x] = -1;  // the background
        }
    }
    for (const DrawCommand& command : list) {
        // std::get throws on another kind of command, so the lists painted here must hold quads
        // only.
        const auto& q = std::get<DrawQuad>(command);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const float cx = static_cast<float>(x) + 0.5f;
                // Row 0 is the top: its centre lies at y = 39.5, and that of row 39 at 0.5. With
                // whole-number corners no centre falls on an edge.
                const float cy = static_cast<float>(H) - (static_cast<float>(y) + 0.5f);
                bool inside = cx > q.corners[0].x && cx < q.corners[2].x && cy > q.corners[0].y &&
                              cy < q.corners[2].y;
                if (q.clip.enabled) {
                    inside = inside && q.clip.rect.Contains({cx, cy});
                }
                // Later commands overwrite earlier ones, so list order decides what is on top. One
                // channel is enough, as Quad gives all three the same shade.
                if (inside && inRegion(x, y))
                    canvas[y * W + x] = q.color.r;
            }
        }
    }
}

DirtyRegion Region() {
    return DirtyRegion([](const DrawText& t, int screenHeight) {
        return PixelRect{
            static_cast<int>(t.rect.x), static_cast<int>(screenHeight - t.rect.y - t.rect.height),
            static_cast<int>(t.rect.x + t.rect.width), static_cast<int>(screenHeight - t.rect.y)};
    });
}

// Overlapping rectangles count twice, so this may exceed the number of pixels touched.
long long Area(const std::vector<PixelRect>& rects) {
    long long a = 0;
    for (const PixelRect& r : rects)
        a += r.area();
    return a;
}

// The first quad fills the canvas and the four small ones don't overlap one another.
const DrawList BASE = {Quad(0, 0, 48, 40, 0.1f), Quad(2, 2, 10, 10, 0.2f),
                       Quad(20, 20, 26, 26, 0.3f), Quad(30, 4, 36, 10, 0.4f),
                       Quad(8, 28, 14, 34, 0.6f)};

TEST(DirtyRegion, TheFirstListAndAResizedCanvasAreDrawnWholeAnUnchangedOneNotAtAll) {
    DirtyRegion region = Region();
    EXPECT_EQ(region.Next(BASE, W, H), (std::vector<PixelRect>{{0, 0, W, H}}));
    EXPECT_TRUE(region.Next(BASE, W, H).empty());
    EXPECT_EQ(region.Next(BASE, W, H + 1), (std::vector<PixelRect>{{0, 0, W, H + 1}}));
    // List and size are the same as the call before, so only Invalidate can bring the whole canvas
    // back.
    region.Invalidate();
    EXPECT_EQ(region.Next(BASE, W, H + 1), (std::vector<PixelRect>{{0, 0, W, H + 1}}));
}

// Each change, after BASE: the partial redraw shows what a whole one
// would, and touches no more than the pixels near the change.
TEST(DirtyRegion, APartialRedrawShowsWhatAWholeOneWould) {
    struct Case {
        const char* what;
        DrawList next;
        // Allows two pixels around each changed quad. The moved one spans 20..28 by 20..26 in its
        // old and new places together, 8 by 6, which grows to 12 by 10.
        long long maxArea;
    } cases[] = {
        {"a quad moved", {BASE[0], BASE[1], Quad(22, 20, 28, 26, 0.3f), BASE[3], BASE[4]}, 12 * 10},
        {"a quad retinted",
         {BASE[0], BASE[1], Quad(20, 20, 26, 26, 0.9f), BASE[3], BASE[4]},
         10 * 10},
        {"one put in",
         {BASE[0], BASE[1], Quad(40, 30, 44, 34, 0.7f), BASE[2], BASE[3], BASE[4]},
         8 * 8},
        {"one taken out", {BASE[0], BASE[1], BASE[3], BASE[4]}, 10 * 10},
        {"two swapped", {BASE[0], BASE[2], BASE[1], BASE[3], BASE[4]}, 2 * 12 * 12},
        {"one on top, overlapping",
         {BASE[0], BASE[1], BASE[2], BASE[3], BASE[4], Quad(6, 6, 24, 24, 0.8f)},
         22 * 22},
        {"a change under a clip",
         {BASE[0], BASE[1], Clipped(Quad(16, 16, 30, 30, 0.3f), {20, 20, 6, 6}), BASE[3], BASE[4]},
         10 * 10 + 18 * 18},
        {"the last ones gone", {BASE[0], BASE[1]}, 3 * 10 * 10},
        {"the background changed",
         {Quad(0, 0, 48, 40, 0.15f), BASE[1], BASE[2], BASE[3], BASE[4]},
         W * H},
    };
    for (const Case& c : cases) {
        DirtyRegion region = Region();
        Canvas shown{};
        // The first Next returns the whole canvas and makes BASE the list that the following call
        // compares with.
        Paint(shown, BASE, region.Next(BASE, W, H));
        std::vector<PixelRect> rects = region.Next(c.next, W, H);
        // Without this limit, redrawing everything each time would pass too.
        EXPECT_LE(Area(rects), c.maxArea) << c.what;
        Paint(shown, c.next, rects);
        Canvas whole{};
        Paint(whole, c.next, {{0, 0, W, H}});
        EXPECT_EQ(shown, whole) << c.what;
    }
}

// Lists changed at random, many frames in a row, against a whole redraw.
TEST(DirtyRegion, RandomEditsOverManyFramesNeverLeaveAStalePixel) {
    std::mt19937 random(7);
    // Gives 0 to n - 1; n must not be 0.
    auto coin = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto randomQuad = [&] {
        float x = static_cast<float>(coin(W)), y = static_cast<float>(coin(H));
        DrawQuad q = Quad(x, y, x + 1 + static_cast<float>(coin(12)),
                          y + 1 + static_cast<float>(coin(12)), static_cast<float>(coin(8)) / 8);
        // The clip begins one pixel in, so a quad one pixel wide is clipped away entirely.
        if (coin(4) == 0)
            q = Clipped(q, {x + 1, y, 4, 5});
        return q;
    };
    DrawList list = {Quad(0, 0, W, H, 0.05f)};
    for (int i = 0; i < 30; ++i)
        list.push_back(randomQuad());
    DirtyRegion region = Region();
    Canvas shown{};
    for (int frame = 0; frame < 400; ++frame) {
        for (int edits = 1 + coin(3); edits > 0; --edits) {
            // Runs from 1 to the list's size: the background at 0 stays put, and the size itself
            // is a place to insert but not an element, so the other edits check for it and may
            // change nothing.
            size_t at = 1 + static_cast<size_t>(coin(static_cast<int>(list.size())));
            switch (coin(4)) {
                case 0:
                    list.insert(list.begin() + static_cast<long>(std::min(at, list.size())),
                                randomQuad());
                    break;
                case 1:
                    if (at < list.size())
                        list.erase(list.begin() + static_cast<long>(at));
                    break;
                case 2:
                    if (at + 1 < list.size())
                        std::swap(list[at], list[at + 1]);
                    break;
                default:
                    if (at < list.size())
                        list[at] = randomQuad();
                    break;
            }
        }
        std::vector<PixelRect> rects = region.Next(list, W, H);
        EXPECT_LE(rects.size(), DirtyRegion::MAX_RECTS);
        // `shown` carries over from frame to frame, so a pixel missed once stays wrong until
        // something repaints it.
        Paint(shown, list, rects);
        Canvas whole{};
        Paint(whole, list, {{0, 0, W, H}});
        ASSERT_EQ(shown, whole) << "frame " << frame;
    }
}

TEST(DirtyRegion, BoundsKeepInsideTheClipAndTakeTextFromTheMeasurer) {
    DirtyRegion region = Region();
    // Y 10..20 becomes rows 20..30, and two pixels on each side make 18..32.
    EXPECT_EQ(region.CommandBounds(Quad(10, 10, 20, 20), H), (PixelRect{8, 18, 22, 32}));
    // The clip cuts the margin off as well: y 12..14 is rows 26..28, with nothing added.
    EXPECT_EQ(region.CommandBounds(Clipped(Quad(10, 10, 20, 20), {12, 12, 2, 2}), H),
              (PixelRect{12, 26, 14, 28}));
    EXPECT_TRUE(region.CommandBounds(Clipped(Quad(10, 10, 20, 20), {30, 30, 2, 2}), H).empty());
    DrawText text;
    text.rect = {4, 6, 10, 8};
    // The measurer's answer comes back without a margin: top 40 - 6 - 8 = 26, bottom 40 - 6 = 34.
    EXPECT_EQ(region.CommandBounds(text, H), (PixelRect{4, 26, 14, 34}));
}

}  // namespace
