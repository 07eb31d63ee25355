// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software renderer's shortcuts (exact-size sprite copies, opaque
// copies, mesh rectangles as fills, skipped overdraw, frames started from
// a copy of the last one) against the plain way of drawing the same list: every pixel,
// every channel, the same. Each list is drawn several times, so that a
// cached copy made on a later frame is compared too.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "FirstDifference.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"
#include "widgets/RoundRectGraphic.h"

namespace {

using engine::ClipRect;
using engine::Color;
using engine::DrawList;
using engine::DrawQuad;
using engine::Rect;
using engine::Vector2;
using engine::sdl::DrawListRenderer;
using engine::sdl::FirstDifference;
using engine::sdl::OffscreenTarget;

const std::string DATA = SP_SOURCE_DIR "/tests/sdl/data";

DrawQuad Quad(const std::string& sprite, float x, float y, float w, float h, Color color) {
    DrawQuad quad;
    quad.sprite = sprite;
    quad.color = color;
    quad.corners = {Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h}, Vector2{x + w, y}};
    return quad;
}

ClipRect Clip(float x, float y, float w, float h) {
    return ClipRect{true, Rect{x, y, w, h}};
}

// Two identical targets, one drawn with the shortcuts and one without.
class FastPathsTest : public ::testing::Test {
  protected:
    static constexpr int W = 160, H = 120;

    FastPathsTest()
        : fastTarget(W, H),
          plainTarget(W, H),
          fast(fastTarget, DATA, SP_FALLBACK_FONT),
          plain(plainTarget.renderer(), DATA, SP_FALLBACK_FONT) {
        plain.SetFastPaths(false);
        // Each frame drawn whole, so that a repeated list exercises the
        // cached copies rather than the copy of the last frame.
        fast.SetFrameReuse(false);
    }

    void ExpectSame(const DrawList& list, const std::string& what,
                    Color background = Color{0, 0, 0, 1}) {
        for (int frame = 0; frame < 3; ++frame) {
            fast.Render(list, fastTarget.height(), background);
            plain.Render(list, plainTarget.height(), background);
            EXPECT_EQ(FirstDifference(fastTarget, plainTarget), "") << what << ", frame " << frame;
        }
    }

    // Something to draw over: a stretched picture and translucent bands.
    static DrawList Busy() {
        DrawList list;
        list.emplace_back(Quad("gradient.png", 0, 0, W, H, Color{1, 1, 1, 1}));
        list.emplace_back(Quad("", 10, 5, 60, 100, Color{0.2f, 0.6f, 0.9f, 0.5f}));
        list.emplace_back(Quad("pizza", 50, 20, 90, 90, Color{1, 1, 1, 0.7f}));
        return list;
    }

    OffscreenTarget fastTarget, plainTarget;
    DrawListRenderer fast, plain;
};

TEST_F(FastPathsTest, SpritesAtAnySizePlaceTintAndClip) {
    struct Case {
        const char* what;
        DrawQuad quad;
    };
    auto clipped = [](DrawQuad quad, ClipRect clip) {
        quad.clip = clip;
        return quad;
    };
    auto fitted = [](DrawQuad quad) {
        quad.preserveAspect = true;
        return quad;
    };
    const Case cases[] = {
        {"scaled down", Quad("mushroom", 20.3f, 10.7f, 37.4f, 41.9f, Color{1, 1, 1, 1})},
        {"scaled up", Quad("arrow", 5, 5, 131.5f, 77.2f, Color{1, 1, 1, 1})},
        {"png stretched", Quad("gradient.png", 12.5f, 3.25f, 97, 41, Color{1, 1, 1, 1})},
        {"tinted and translucent", Quad("pizza", 30, 30, 71, 66, Color{0.9f, 0.3f, 0.2f, 0.6f})},
        {"fitted", fitted(Quad("arrow", 40, 10, 50, 90, Color{1, 1, 1, 1}))},
        {"out of the left and the top", Quad("pizza", -20.5f, 70, 60, 70, Color{1, 1, 1, 1})},
        {"out of the right and the bottom", Quad("mushroom", 130, -15, 45, 47, Color{1, 1, 1, 1})},
        {"inside its clip",
         clipped(Quad("pizza", 40, 40, 33, 33, Color{1, 1, 1, 1}), Clip(30, 30, 60, 60))},
        {"across its clip",
         clipped(Quad("pizza", 40, 40, 53, 53, Color{1, 1, 1, 1}), Clip(50.4f, 30, 30, 41.6f))},
        {"across its clip and out of the target",
         clipped(Quad("gradient.png", -30, 50, 100, 90, Color{1, 1, 1, 1}), Clip(0, 0, 50, 100))},
        {"under an empty clip",
         clipped(Quad("pizza", 40, 40, 53, 53, Color{1, 1, 1, 1}), Clip(60, 60, 0, 10))},
        // Large enough to be blended by the renderer itself.
        {"fading in", Quad("pizza", 20, 10, 90, 90, Color{1, 1, 1, 1 / 255.0f})},
        {"nearly faded in", Quad("pizza", 20.6f, 10, 90, 90, Color{1, 1, 1, 254 / 255.0f})},
        {"half faded, out of the left and the top",
         Quad("pizza", -30.5f, -25, 100, 100, Color{1, 1, 1, 0.5f})},
        {"half faded, out of the right and the bottom",
         Quad("pizza", 90, 60, 100, 100, Color{1, 1, 1, 0.5f})},
        {"half faded, inside its clip",
         clipped(Quad("pizza", 20, 20, 100, 90, Color{1, 1, 1, 0.5f}), Clip(45.5f, 30, 50, 41.6f))},
        {"half faded, inside a clip that cuts the target",
         clipped(Quad("pizza", -20, 10, 100, 90, Color{1, 1, 1, 0.5f}), Clip(-5, 30, 50, 41.6f))},
        {"tinted and faded", Quad("pizza", 40, 5, 110, 110, Color{0.9f, 0.3f, 0.2f, 0.4f})},
        {"a large translucent fill, clipped",
         clipped(Quad("", -10.5f, 5.5f, 150, 110, Color{0.1f, 0.7f, 0.4f, 0.6f}),
                 Clip(3.5f, 0, 140, 100))},
    };
    for (const auto& c : cases) {
        DrawList list = Busy();
        list.emplace_back(c.quad);
        ExpectSame(list, c.what);
    }
}

TEST_F(FastPathsTest, AnOpaquePictureOverTheWholeTargetHidesWhatIsUnder) {
    // The gradient is opaque: stretched over everything, nothing under it
    // shows, whether it is cut by a clip or not, and however it is tinted.
    struct Case {
        const char* what;
        DrawQuad cover;
    };
    DrawQuad clippedCover = Quad("gradient.png", -3, -2, W + 5, H + 4, Color{1, 1, 1, 1});
    clippedCover.clip = Clip(20, 20, 100, 60);
    const Case cases[] = {
        {"exactly", Quad("gradient.png", 0, 0, W, H, Color{1, 1, 1, 1})},
        {"overlapping", Quad("gradient.png", -3.5f, -2, W + 5, H + 4.5f, Color{1, 1, 1, 1})},
        {"a pixel short", Quad("gradient.png", 0.5f, 0, W, H, Color{1, 1, 1, 1})},
        {"tinted", Quad("gradient.png", 0, 0, W, H, Color{0.5f, 1, 1, 1})},
        {"translucent", Quad("gradient.png", 0, 0, W, H, Color{1, 1, 1, 0.99f})},
        {"clipped", clippedCover},
        {"a fill", Quad("", 0, 0, W, H, Color{0.3f, 0.2f, 0.1f, 1})},
    };
    for (const auto& c : cases) {
        DrawList list = Busy();
        list.emplace_back(c.cover);
        list.emplace_back(Quad("pizza", 10, 10, 50, 50, Color{1, 1, 1, 1}));
        ExpectSame(list, c.what);
        ExpectSame(list, std::string(c.what) + " over a transparent clear", Color{0, 0, 0, 0});
    }
}

// A frame that repeats the last one's first commands starts from a copy of
// the target: every level of every channel, alpha included, must survive
// the copy, and whatever changed must be drawn anew.
TEST_F(FastPathsTest, AFrameStartsFromTheLastOnesSharedCommandsOnlyWhenTheyAreTheSame) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sp-fast-paths-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    SDL_Surface* levels = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 256; ++y) {
        auto* row = static_cast<uint8_t*>(levels->pixels) + y * levels->pitch;
        for (int x = 0; x < 256; ++x) {
            row[4 * x + 0] = static_cast<uint8_t>(x);
            row[4 * x + 1] = static_cast<uint8_t>(y);
            row[4 * x + 2] = static_cast<uint8_t>((x * 7 + y * 3) & 255);
            row[4 * x + 3] = static_cast<uint8_t>((x + 2 * y) & 255);
        }
    }
    ASSERT_EQ(IMG_SavePNG(levels, (dir / "levels.png").c_str()), 0);
    SDL_FreeSurface(levels);
    std::filesystem::copy_file(DATA + "/pizza.svg", dir / "pizza.svg");

    OffscreenTarget fastBig(256, 256), plainBig(256, 256);
    DrawListRenderer fastRenderer(fastBig, dir.string(), SP_FALLBACK_FONT);
    DrawListRenderer plainRenderer(plainBig.renderer(), dir.string(), SP_FALLBACK_FONT);
    plainRenderer.SetFastPaths(false);

    // Enough shared commands to be worth a copy; over a transparent clear
    // the translucent picture leaves every alpha level in the target.
    DrawList base;
    base.emplace_back(Quad("levels.png", 0, 0, 256, 256, Color{1, 1, 1, 1}));
    for (int i = 0; i < 10; ++i) {
        const auto f = static_cast<float>(i);
        base.emplace_back(Quad("", 10 * f, 5, 30, 200, Color{0.1f * f, 0.5f, 0.3f, 0.2f}));
    }
    auto with = [&](DrawList list, const DrawQuad& quad) {
        list.push_back(quad);
        return list;
    };
    auto topping = [](float x) { return Quad("pizza", x, 60.5f, 50, 50, Color{1, 1, 1, 1}); };
    DrawList changedEarly = base;
    std::get<DrawQuad>(changedEarly[3]).color.a = 0.25f;
    DrawList movedEarly = base;
    std::get<DrawQuad>(movedEarly[1]).corners[0].x += 1;
    struct Frame {
        const char* what;
        DrawList list;
        Color background;
    };
    const Color clear{0, 0, 0, 0};
    const Frame frames[] = {
        {"first", with(base, topping(10)), clear},
        {"the same", with(base, topping(10)), clear},
        {"the topping moved", with(base, topping(30)), clear},
        {"and again", with(base, topping(50.5f)), clear},
        {"without the topping", base, clear},
        {"a shared command changed", with(changedEarly, topping(50.5f)), clear},
        {"and stays so", with(changedEarly, topping(70)), clear},
        {"another moved", with(movedEarly, topping(70)), clear},
        {"another background", with(movedEarly, topping(70)), Color{0.2f, 0.4f, 0.6f, 1}},
        {"fewer commands than shared", DrawList(base.begin(), base.begin() + 4), clear},
        {"nothing", DrawList{}, clear},
        {"all again", with(base, topping(10)), clear},
        {"all again, the same", with(base, topping(10)), clear},
    };
    for (const auto& frame : frames) {
        fastRenderer.Render(frame.list, 256, frame.background);
        plainRenderer.Render(frame.list, 256, frame.background);
        EXPECT_EQ(FirstDifference(fastBig, plainBig), "") << frame.what;
    }
    std::filesystem::remove_all(dir);
}

// Rounded rectangles (three upright bands and four fans) at fractional
// places and sizes, opaque and not, clipped and not.
TEST_F(FastPathsTest, MeshRectanglesFillTheSamePixels) {
    engine::SceneDriver driver(W, H);
    engine::SceneObject* object = engine::SceneObject::Create("Panel", driver.canvas());
    engine::RectTransform* rect = object->rectTransform();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    auto* round = object->AddComponent<RoundRectGraphic>();
    struct Case {
        float x, y, w, h;
        int radius;
        float alpha;
        bool hasTop;
    };
    const Case cases[] = {
        {10, 10, 100, 60, 12, 1, true},
        {10.3f, 7.6f, 90.4f, 50.8f, 9, 1, true},
        {-20.5f, 30.5f, 80.25f, 70.75f, 20, 1, true},
        {40.9f, 40.1f, 30.2f, 20.7f, 6, 1, false},
        {5.5f, 5.5f, 140.5f, 100.5f, 0, 1, true},
        {20.2f, 20.8f, 70.6f, 50.3f, 14, 0.6f, true},
        {130.7f, 90.3f, 60, 50, 8, 1, true},
    };
    for (const auto& c : cases) {
        for (bool clipped : {false, true}) {
            rect->SetSizeDelta({c.w, c.h});
            rect->SetAnchoredPosition({c.x, c.y});
            round->radius = c.radius;
            round->hasTop = c.hasTop;
            round->color = Color{0.9f, 0.4f, 0.1f, c.alpha};
            round->SetVerticesDirty();
            driver.Frame();
            DrawList list = Busy();
            for (const auto& command : driver.scene().BuildDrawList()) {
                list.push_back(command);
                if (clipped) {
                    std::visit([](auto& d) { d.clip = Clip(30.5f, 25.2f, 70, 50.6f); },
                               list.back());
                }
            }
            std::ostringstream what;
            what << c.x << ", " << c.y << " " << c.w << " x " << c.h << " radius " << c.radius
                 << " alpha " << c.alpha << (clipped ? " clipped" : "");
            ExpectSame(list, what.str());
        }
    }
}

// Taking a mesh's rectangles out must not make neighbours of two triangles
// that the renderer would then take for a rectangle of its own (it fills
// those with other rounding): two halves of one rectangle, split the other
// way, with a rectangle between them in the list.
TEST_F(FastPathsTest, MeshRectanglesLeaveNoNewNeighboursThatMakeARectangle) {
    engine::DrawMesh mesh;
    auto add = [&](float x, float y) {
        mesh.vertices.push_back(
            engine::MeshVertex{Vector2{x, y}, engine::Color32{200, 60, 30, 255}, Vector2{0, 0}});
    };
    // 0-3: a rectangle split from top-left to bottom-right (y down), 4-7:
    // one split the other way; y up here, as the engine counts.
    add(10.6f, 70.3f);   // top-left
    add(50.4f, 70.3f);   // top-right
    add(50.4f, 30.7f);   // bottom-right
    add(10.6f, 30.7f);   // bottom-left
    add(60.2f, 20.5f);   // bottom-left
    add(60.2f, 90.9f);   // top-left
    add(120.8f, 90.9f);  // top-right
    add(120.8f, 20.5f);  // bottom-right
    mesh.indices = {0, 1, 2, 4, 5, 6, 6, 7, 4, 2, 3, 0};
    DrawList list = Busy();
    list.emplace_back(mesh);
    ExpectSame(list, "split rectangle around another");
}

}  // namespace
