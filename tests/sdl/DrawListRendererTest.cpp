// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The draw list as pixels: the software renderer draws exactly what a
// window would, so these read the picture back.
#include "backend/sdl/DrawListRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "platform/Log.h"

#include "backend/sdl/DesktopLoop.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SdlWindow.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/RectTransform.h"
#include "widgets/RoundRectGraphic.h"

// Opening the video subsystem connects to the session bus, and libdbus keeps
// that buffer until the process ends (SDL 2.26 never shuts it down): not
// ours, so the leak checker of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawMesh;
using engine::DrawQuad;
using engine::Vector2;
using engine::sdl::DrawListRenderer;
using engine::sdl::OffscreenTarget;

constexpr uint32_t BLACK = 0x000000ff;
constexpr uint32_t RED = 0xff0000ff;
constexpr uint32_t WHITE = 0xffffffff;

class DrawListRendererTest : public ::testing::Test {
  protected:
    DrawListRendererTest()
        : target(100, 80), renderer(target, SP_SOURCE_DIR "/tests/sdl/data", SP_FALLBACK_FONT) {}

    template <class... Commands>
    void Draw(const Commands&... commands) {
        DrawList list;
        (list.emplace_back(std::in_place_type<Commands>, commands), ...);
        renderer.Render(list, target.height(), Color{0, 0, 0, 1});
    }

    // Pixel at screen point (x, y) with y up, as the engine counts.
    uint32_t At(int x, int y) const { return target.Pixel(x, target.height() - 1 - y); }

    static DrawQuad Solid(float x, float y, float w, float h, Color color) {
        DrawQuad quad;
        quad.color = color;
        quad.corners = {Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h}, Vector2{x + w, y}};
        return quad;
    }

    OffscreenTarget target;
    DrawListRenderer renderer;
};

TEST_F(DrawListRendererTest, QuadsAreDrawnWithYUpAndBlendedInOrder) {
    Draw(Solid(0, 0, 50, 20, Color{1, 0, 0, 1}),       // bottom-left strip
         Solid(40, 0, 60, 20, Color{1, 1, 1, 0.5f}));  // half white over part of it
    EXPECT_EQ(At(5, 5), RED);
    EXPECT_EQ(At(5, 50), BLACK);   // nothing drawn above the strip
    uint32_t blended = At(45, 5);  // half white over red
    EXPECT_NEAR(static_cast<int>(blended >> 24), 255, 3);
    EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xff), 128, 2);
    uint32_t overBlack = At(80, 5);
    EXPECT_NEAR(static_cast<int>(overBlack >> 24), 128, 2);
}

TEST_F(DrawListRendererTest, ClipRectanglesCutAndAnEmptyClipHidesEverything) {
    DrawQuad clipped = Solid(0, 0, 100, 80, Color{1, 0, 0, 1});
    clipped.clip.enabled = true;
    clipped.clip.rect = {10, 10, 20, 30};
    DrawQuad hidden = Solid(0, 0, 100, 80, Color{1, 1, 1, 1});
    hidden.clip.enabled = true;
    hidden.clip.rect = {50, 50, 0, 0};
    Draw(clipped, hidden);
    EXPECT_EQ(At(15, 15), RED);
    EXPECT_EQ(At(25, 35), RED);
    EXPECT_EQ(At(5, 15), BLACK);
    EXPECT_EQ(At(15, 45), BLACK);
    EXPECT_EQ(At(60, 60), BLACK);  // the zero-size clip drew nothing
}

// Large translucent fills (a popup's dim) are blended as copies of a strip
// of their colour: each pixel of the rectangle, within the clip and the
// target, must come out as the colour blended over what was there, and
// every other pixel untouched.
TEST_F(DrawListRendererTest, LargeTranslucentFillsBlendEveryPixelTheyCoverAndNoOther) {
    struct Case {
        const char* what;
        int x, y, w, h;  // y up, in whole pixels
        bool clipped;
    };
    const Case cases[] = {
        {"inside the target", 10, 6, 75, 70, false},
        {"hanging far out of it", -2000, -30, 4540, 200, false},
        {"cut by a clip", 0, 0, 100, 80, true},
    };
    const Color tint{0.1f, 0.8f, 0.3f, 0.4f};
    DrawQuad under;
    under.sprite = "gradient.png";
    under.color = Color{1, 1, 1, 1};
    under.corners = Solid(0, 0, 100, 80, tint).corners;
    for (const auto& c : cases) {
        Draw(under);
        std::vector<uint32_t> before;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 100; ++x) {
                before.push_back(At(x, y));
            }
        }
        DrawQuad fill = Solid(static_cast<float>(c.x), static_cast<float>(c.y),
                              static_cast<float>(c.w), static_cast<float>(c.h), tint);
        int left = std::max(c.x, 0), bottom = std::max(c.y, 0);
        int right = std::min(c.x + c.w, 100), top = std::min(c.y + c.h, 80);
        if (c.clipped) {
            fill.clip = engine::ClipRect{true, engine::Rect{20, 30, 50, 40}};
            left = 20, bottom = 30, right = 70, top = 70;
        }
        Draw(under, fill);
        int wrong = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 100; ++x) {
                const uint32_t was = before[static_cast<size_t>(y * 100 + x)];
                const uint32_t is = At(x, y);
                const bool inside = x >= left && x < right && y >= bottom && y < top;
                if (!inside) {
                    wrong += is != was ? 1 : 0;
                    continue;
                }
                const float channels[3] = {tint.r, tint.g, tint.b};
                for (int k = 0; k < 3; ++k) {
                    const int shift = 24 - 8 * k;
                    const float expected =
                        static_cast<float>((was >> shift) & 0xff) * (1 - tint.a) +
                        channels[k] * 255 * tint.a;
                    const float got = static_cast<float>((is >> shift) & 0xff);
                    wrong += std::abs(got - expected) > 2 ? 1 : 0;
                }
                wrong += (is & 0xff) != 0xff ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

// With rasters made on the worker, a sprite first draws as nothing; once
// its raster is in it must show, even though the list is the same as the
// last frame's, which the software renderer would otherwise copy whole.
TEST_F(DrawListRendererTest, AnAsynchronousRasterShowsOnceReadyInAFrameLikeTheLast) {
    renderer.SetAsyncRasters(true);
    DrawList list;
    DrawQuad pizza = Solid(10, 10, 50, 50, Color{1, 1, 1, 1});
    pizza.sprite = "pizza";
    list.emplace_back(pizza);
    for (int i = 0; i < 10; ++i) {
        list.emplace_back(Solid(70, static_cast<float>(i * 7), 20, 5, Color{1, 0, 0, 1}));
    }
    renderer.Render(list, target.height(), Color{0, 0, 0, 1});
    EXPECT_EQ(At(35, 35), BLACK) << "not rasterised yet";
    renderer.Render(list, target.height(), Color{0, 0, 0, 1});  // kept as the frame to copy
    for (int i = 0; i < 1000 && renderer.textures().PendingCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        renderer.Render(list, target.height(), Color{0, 0, 0, 1});
    }
    renderer.Render(list, target.height(), Color{0, 0, 0, 1});
    renderer.Render(list, target.height(), Color{0, 0, 0, 1});
    EXPECT_NE(At(35, 35), BLACK);
    EXPECT_EQ(At(75, 2), RED);
}

// A list handed over ahead of its frame (a screen about to slide in): its
// rasters are made on the worker and kept through frames that do not draw
// it, its texts laid out; its first frame then asks the worker for nothing
// and shows it whole, as a renderer that rasterises while it draws does.
TEST_F(DrawListRendererTest, AListPreparedAheadShowsWholeOnItsFirstFrame) {
    DrawQuad pizza = Solid(10, 10, 50, 50, Color{1, 1, 1, 1});
    pizza.sprite = "pizza";
    DrawQuad tile = Solid(62, 30, 30, 30, Color{1, 1, 1, 1});
    tile.sprite = "tile";
    engine::DrawText caption;
    caption.text = "Olives";
    caption.spans = {{"Olives", Color{1, 1, 1, 1}}};
    caption.fontSize = 13;
    caption.rect = engine::Rect{0, 62, 100, 18};
    const DrawList soon = {pizza, tile, caption};
    OffscreenTarget expected(target.width(), target.height());
    DrawListRenderer synchronous(expected.renderer(), SP_SOURCE_DIR "/tests/sdl/data",
                                 SP_FALLBACK_FONT);
    synchronous.Render(soon, target.height(), Color{0, 0, 0, 1});

    renderer.SetAsyncRasters(true);
    const DrawQuad before = Solid(0, 0, 100, 80, Color{1, 0, 0, 1});  // the screen before
    Draw(before);
    const size_t glyphs = renderer.text().CachedGlyphCount();
    renderer.Prepare(soon);
    EXPECT_EQ(renderer.textures().PreparingCount(), 2u);
    EXPECT_GT(renderer.text().CachedGlyphCount(), glyphs) << "its text laid out";
    // The rasters, then the copies stretched to the drawn sizes that the
    // software renderer draws from.
    for (int i = 0; i < 1000 && (renderer.textures().PreparingCount() > 0 ||
                                 renderer.textures().PendingCount() > 0);
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Draw(before);
    }
    ASSERT_EQ(renderer.textures().PreparingCount(), 0u);
    const size_t copies = renderer.textures().StretchedCount();
    // One of the two rasters is of another size than it is drawn at.
    EXPECT_GT(copies, 0u);
    renderer.Render(soon, target.height(), Color{0, 0, 0, 1});
    EXPECT_EQ(renderer.textures().PendingCount(), 0u) << "nothing left to ask of the worker";
    int different = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            different += target.Pixel(x, y) == expected.Pixel(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(different, 0);
    // Nor on the frames after: no copy is asked for at the draw.
    renderer.Render(soon, target.height(), Color{0, 0, 0, 1});
    EXPECT_EQ(renderer.textures().PendingCount(), 0u);
    EXPECT_EQ(renderer.textures().StretchedCount(), copies);
    // Asked again once made: nothing more for the worker.
    renderer.Prepare(soon);
    EXPECT_EQ(renderer.textures().PreparingCount(), 0u);
}

TEST_F(DrawListRendererTest, RotatedSpriteFollowsItsCornersAndTint) {
    // A 40 x 40 square turned 45 degrees about (50, 40): a diamond.
    DrawQuad quad;
    quad.sprite = "gradient.png";
    quad.color =
        Color{0, 0, 0, 1};  // tint to black: sprite pixels read dark (some are translucent)
    const float d = 28.28f;
    quad.corners = {Vector2{50, 40 - d}, Vector2{50 - d, 40}, Vector2{50, 40 + d},
                    Vector2{50 + d, 40}};
    Draw(Solid(0, 0, 100, 80, Color{1, 1, 1, 1}), quad);
    auto dark = [](uint32_t pixel) { return (pixel >> 24) < 0x60; };
    EXPECT_TRUE(dark(At(50, 40)));  // centre: inside
    EXPECT_TRUE(dark(At(50, 64)));  // along the vertical diagonal
    EXPECT_TRUE(dark(At(26, 40)));  // along the horizontal one
    EXPECT_EQ(At(30, 20), WHITE);   // where the unturned square's corner would be
    EXPECT_EQ(At(72, 62), WHITE);
}

TEST_F(DrawListRendererTest, AMissingSpriteDrawsThePlaceholder) {
    DrawQuad quad = Solid(0, 0, 100, 80, Color{1, 1, 1, 1});
    quad.sprite = "no-such-sprite.svg";
    platform::Log::Capture log;
    Draw(quad);
    std::set<uint32_t> colours;
    for (int x = 0; x < 100; x += 3) {
        colours.insert(At(x, 40));
    }
    EXPECT_TRUE(colours.count(0xff00ffff)) << "magenta checks";
    EXPECT_TRUE(colours.count(BLACK)) << "black checks";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no-such-sprite.svg"));
}

TEST_F(DrawListRendererTest, MeshesSkipTrianglesThatNameMissingVertices) {
    DrawMesh mesh;
    engine::Color32 red{255, 0, 0, 255};
    mesh.vertices = {{{0, 0}, red, {}}, {{0, 80}, red, {}}, {{100, 80}, red, {}}};
    mesh.indices = {0, 1, 2, 0, 1, 7, 0, 1};  // a bad triangle and a dangling pair
    Draw(mesh);
    EXPECT_EQ(At(10, 60), RED);
    EXPECT_EQ(At(90, 10), BLACK);
}

// Meshes wholly beside the target are left out, but not one whose soft
// edge alone reaches in, on any side.
TEST_F(DrawListRendererTest, AMeshWhoseSoftEdgeAloneReachesInStillDrawsIt) {
    engine::Color32 red{255, 0, 0, 255};
    auto square = [&](float x, float y) {
        DrawMesh mesh;
        mesh.vertices = {{{x, y}, red, {}},
                         {{x, y + 20}, red, {}},
                         {{x + 20, y + 20}, red, {}},
                         {{x + 20, y}, red, {}}};
        mesh.indices = {0, 1, 2, 2, 3, 0};
        return mesh;
    };
    struct Case {
        const char* side;
        float x, y;  // the square's lower left corner
        int pixelX, pixelY;
    } cases[] = {
        {"right", 100.4f, 30, 99, 40},
        {"left", -20.4f, 30, 0, 40},
        {"top", 40, 80.4f, 50, 79},
        {"bottom", 40, -20.4f, 50, 0},
    };
    for (const Case& c : cases) {
        Draw(square(c.x, c.y));
        EXPECT_NE(At(c.pixelX, c.pixelY), BLACK) << c.side;
    }
}

TEST_F(DrawListRendererTest, ConvexMeshesFadeOutAcrossTheirEdgeAndOthersKeepItHard) {
    engine::Color32 red{255, 0, 0, 255};
    // A right triangle whose long edge runs diagonally through the pixels.
    DrawMesh triangle;
    triangle.vertices = {{{10, 10}, red, {}}, {{10, 70}, red, {}}, {{70, 10}, red, {}}};
    triangle.indices = {0, 1, 2};
    Draw(triangle);
    int soft = 0;
    for (int x = 14; x < 62; ++x) {
        // Along the diagonal x + y = 80: inside, on, and well outside it.
        EXPECT_EQ(At(x, 76 - x), RED) << x;
        uint32_t edge = At(x, 80 - x);
        uint32_t r = edge >> 24;
        soft += r > 0 && r < 255 && (edge & 0x00ffff00) == 0 ? 1 : 0;
        EXPECT_EQ(At(x, 83 - x), BLACK) << x;
    }
    EXPECT_GT(soft, 40) << "the pixels on the long edge are partly covered";

    // An L: no fringe, so its notch stays untouched right up to its corner.
    DrawMesh ell;
    ell.vertices = {{{10, 10}, red, {}}, {{10, 70}, red, {}}, {{40, 70}, red, {}},
                    {{40, 40}, red, {}}, {{90, 40}, red, {}}, {{90, 10}, red, {}}};
    ell.indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    Draw(ell);
    EXPECT_EQ(At(41, 41), BLACK);
    EXPECT_EQ(At(60, 60), BLACK);
    EXPECT_EQ(At(39, 39), RED);
}

TEST(RoundRectRenderTest, CornersAreRoundExactlyWhereTheFlagsSay) {
    // A 100 x 80 panel filling the screen with radius 20: the very corner
    // pixel is background when that corner is rounded.
    struct Case {
        bool hasTop, doesNotHaveBottom;
        bool topRound, bottomRound;
    };
    const Case cases[] = {{false, false, false, true},
                          {true, false, true, true},
                          {true, true, true, false},
                          {false, true, false, false}};
    for (const auto& c : cases) {
        engine::SceneDriver driver(100, 80);
        auto* object = engine::SceneObject::Create("Panel", driver.canvas());
        object->rectTransform()->SetAnchors({0, 0}, {1, 1});
        object->rectTransform()->SetSizeDelta({0, 0});
        auto* panel = object->AddComponent<RoundRectGraphic>();
        panel->radius = 20;
        panel->hasTop = c.hasTop;
        panel->doesNotHaveBottom = c.doesNotHaveBottom;
        panel->color = Color{1, 0, 0, 1};
        driver.Frame();
        OffscreenTarget target(100, 80);
        DrawListRenderer renderer(target, "", SP_FALLBACK_FONT);
        renderer.Render(driver.scene().BuildDrawList(), 80, Color{0, 0, 0, 1});
        SCOPED_TRACE(testing::Message()
                     << "hasTop " << c.hasTop << " doesNotHaveBottom " << c.doesNotHaveBottom);
        // y down in the raster: row 0 is the top.
        EXPECT_EQ(target.Pixel(1, 1) == BLACK, c.topRound);
        EXPECT_EQ(target.Pixel(98, 1) == BLACK, c.topRound);
        EXPECT_EQ(target.Pixel(1, 78) == BLACK, c.bottomRound);
        EXPECT_EQ(target.Pixel(98, 78) == BLACK, c.bottomRound);
        for (auto [x, y] : {std::pair{50, 1}, {50, 78}, {1, 40}, {98, 40}, {50, 40}, {8, 8}}) {
            EXPECT_EQ(target.Pixel(x, y), RED) << x << "," << y;  // edges and inside
        }
    }
}

TEST(RoundRectRenderTest, EdgesFadeOutwardsWithoutHolesAtAnyPositionAndRadius) {
    // Walking out from the centre along any row or column through the fill,
    // the colour only ever fades: a pixel left uncovered between the fill
    // and its fringe breaks that. (Along the corners the snapped fringe
    // wavers by a few dozen levels; a hole is a drop to the background and
    // back up by a hundred or more.)
    constexpr int RISE = 72;
    for (float offset : {0.0f, 0.3f, 0.5f, 0.75f}) {
        for (int radius : {0, 5, 16, 20}) {
            engine::SceneDriver driver(100, 80);
            auto* object = engine::SceneObject::Create("Panel", driver.canvas());
            object->rectTransform()->SetAnchors({0, 0}, {0, 0});
            object->rectTransform()->SetPivot({0, 0});
            object->rectTransform()->SetSizeDelta({61, 41});
            object->rectTransform()->SetAnchoredPosition({19 + offset, 19 + offset});
            auto* panel = object->AddComponent<RoundRectGraphic>();
            panel->radius = radius;
            panel->hasTop = true;
            panel->color = Color{1, 0, 0, 1};
            driver.Frame();
            OffscreenTarget target(100, 80);
            DrawListRenderer renderer(target, "", SP_FALLBACK_FONT);
            renderer.Render(driver.scene().BuildDrawList(), 80, Color{0, 0, 0, 1});
            SCOPED_TRACE(testing::Message() << "offset " << offset << " radius " << radius);
            auto red = [&](int x, int y) { return static_cast<int>(target.Pixel(x, y) >> 24); };
            const int cx = 50, cy = 40;
            int failures = 0;
            for (int y = 0; y < 80 && failures < 3; ++y) {
                for (int step : {-1, 1}) {
                    if (red(cx, y) != 255) {
                        break;
                    }
                    for (int x = cx + step; x >= 0 && x < 100; x += step) {
                        if (red(x, y) > red(x - step, y) + RISE) {
                            ADD_FAILURE() << "row " << y << ": " << red(x - step, y) << " then "
                                          << red(x, y) << " at x " << x;
                            ++failures;
                            break;
                        }
                    }
                }
            }
            for (int x = 0; x < 100 && failures < 3; ++x) {
                for (int step : {-1, 1}) {
                    if (red(x, cy) != 255) {
                        break;
                    }
                    for (int y = cy + step; y >= 0 && y < 80; y += step) {
                        if (red(x, y) > red(x, y - step) + RISE) {
                            ADD_FAILURE() << "column " << x << ": " << red(x, y - step) << " then "
                                          << red(x, y) << " at y " << y;
                            ++failures;
                            break;
                        }
                    }
                }
            }
            EXPECT_EQ(red(cx, cy), 255);
            EXPECT_EQ(red(cx, 8), 0) << "far outside";
        }
    }
}

// A rounded panel is rectangles and corner fans; at fractional positions
// (any scaled display) the software renderer once left a one-pixel column
// undrawn where a rectangle met a corner. Every pixel well inside the
// outline must be the panel's, drawn the plain way or the fast one.
TEST(RoundRectRenderTest, NoPixelInsideIsLeftUndrawnAtFractionalPositions) {
    constexpr int W = 300, H = 200;
    for (bool fast : {true, false}) {
        for (float x : {37.0f, 37.13f, 37.9f}) {
            for (float width : {200.0f, 203.9f}) {
                for (int radius : {10, 40}) {
                    engine::SceneDriver driver(W, H);
                    auto* object = engine::SceneObject::Create("Panel", driver.canvas());
                    object->rectTransform()->SetAnchors({0, 0}, {0, 0});
                    object->rectTransform()->SetPivot({0, 0});
                    object->rectTransform()->SetSizeDelta({width, 121.7f});
                    object->rectTransform()->SetAnchoredPosition({x, 29.27f});
                    auto* panel = object->AddComponent<RoundRectGraphic>();
                    panel->radius = radius;
                    panel->hasTop = true;
                    panel->color = Color{1, 0, 0, 1};
                    driver.Frame();
                    OffscreenTarget target(W, H);
                    DrawListRenderer renderer(target, "", SP_FALLBACK_FONT);
                    renderer.SetFastPaths(fast);
                    renderer.Render(driver.scene().BuildDrawList(), H, Color{0, 0, 0, 1});
                    // Inside by two pixels: clear of the soft edge.
                    const float left = x + 2, right = x + width - 2, bottom = 29.27f + 2,
                                top = 29.27f + 121.7f - 2, inner = static_cast<float>(radius) - 2;
                    int undrawn = 0;
                    for (int py = 0; py < H; ++py) {
                        for (int px = 0; px < W; ++px) {
                            const float cx = static_cast<float>(px) + 0.5f;
                            const float cy = static_cast<float>(H - 1 - py) + 0.5f;
                            const float nx = std::clamp(cx, left + inner, right - inner);
                            const float ny = std::clamp(cy, bottom + inner, top - inner);
                            const bool inside = cx > left && cx < right && cy > bottom &&
                                                cy < top && std::hypot(cx - nx, cy - ny) <= inner;
                            undrawn += inside && target.Pixel(px, py) != RED ? 1 : 0;
                        }
                    }
                    EXPECT_EQ(undrawn, 0) << (fast ? "fast" : "plain") << ", x " << x << ", width "
                                          << width << ", radius " << radius;
                }
            }
        }
    }
}

TEST(DesktopInputTest, WindowPositionsMapToScreenPixelsWithYUp) {
    struct Case {
        float x, y, scaleX, scaleY;
        int pixelHeight;
        Vector2 expected;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 960, {0, 960}},          // top-left of the window
        {540, 960, 1, 1, 960, {540, 0}},      // bottom-right
        {100, 200, 2, 2, 1920, {200, 1520}},  // a high-density display
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::sdl::DesktopLoop::ToScreen(c.x, c.y, c.scaleX, c.scaleY, c.pixelHeight),
                  c.expected);
    }
}

TEST(PausableClockTest, StandsStillWhilePaused) {
    engine::sdl::PausableClock clock;
    clock.Pause();
    double paused = clock.Now();
    SDL_Delay(20);
    EXPECT_EQ(clock.Now(), paused);
    clock.Resume();
    SDL_Delay(5);
    double resumed = clock.Now();
    EXPECT_GT(resumed, paused);
}

TEST(SdlWindowTest, WithoutADisplayAnswersAMessageThatSaysHowToRunUnderXvfb) {
    // A display that does not exist (with none set, SDL tries ":0", which a
    // test machine may have), once with the X11 driver asked for by name
    // and once with SDL choosing, when it falls back to an invisible window.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value != nullptr ? value : "", value != nullptr});
    }
    setenv("DISPLAY", ":987654", 1);
    unsetenv("WAYLAND_DISPLAY");
    for (const char* driver : {"x11", ""}) {
        if (driver[0] != '\0') {
            setenv("SDL_VIDEODRIVER", driver, 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        std::string error;
        auto window = engine::sdl::SdlWindow::Open({}, error);
        EXPECT_EQ(window, nullptr) << driver;
        EXPECT_NE(error.find("needs a display"), std::string::npos) << driver << ": " << error;
        EXPECT_NE(error.find("xvfb-run"), std::string::npos) << driver << ": " << error;
    }
    for (const auto& s : saved) {
        if (s.set) {
            setenv(s.name, s.value.c_str(), 1);
        } else {
            unsetenv(s.name);
        }
    }
}

}  // namespace
