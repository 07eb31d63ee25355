// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole test scene against a reference picture, within a small
// tolerance (font rasterisers and blending may move a few pixels by a few
// levels between library versions, never a sprite, a clip or a colour).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "backend/sdl/OffscreenTarget.h"
#include "platform/Log.h"
#include "programs/render-scene/TestScene.h"
#include "programs/render-scene/TestSceneRender.h"

namespace {

// Renders the scene offscreen and judges the pixels with Compare, which both tests share. One test
// holds the render against the stored PNG and lets a small share of pixels stray; the other
// renders twice and allows no difference at all. Each test captures the log before it renders,
// since the scene reports its bad sprites as errors.
const std::string REFERENCE = SP_SOURCE_DIR "/tests/sdl/data/test-scene.png";

// The defaults are the worst result there is, so a comparison that stops early fails both tests.
struct Difference {
    double badFraction = 1;  // pixels off by more than the per-channel tolerance
    int worst = 255;
};

// Reads raw bytes without looking at the surface format: both surfaces must hold four bytes a
// pixel in the same channel order.
Difference Compare(SDL_Surface* actual, SDL_Surface* reference, int tolerance) {
    Difference d;
    if (actual->w != reference->w || actual->h != reference->h) {
        return d;
    }
    long bad = 0;
    d.worst = 0;
    for (int y = 0; y < actual->h; ++y) {
        // Rows are found by pitch, as SDL may pad them beyond width * 4.
        auto* a = static_cast<const uint8_t*>(actual->pixels) + y * actual->pitch;
        auto* r = static_cast<const uint8_t*>(reference->pixels) + y * reference->pitch;
        for (int x = 0; x < actual->w * 4; x += 4) {
            int pixelWorst = 0;
            for (int c = 0; c < 4; ++c) {
                pixelWorst = std::max(pixelWorst, std::abs(a[x + c] - r[x + c]));
            }
            d.worst = std::max(d.worst, pixelWorst);
            // A pixel counts once, by its worst channel: with tolerance 40, differences of 3, 41,
            // 0 and 0 make it bad, while 40 still passes.
            bad += pixelWorst > tolerance ? 1 : 0;
        }
    }
    d.badFraction = static_cast<double>(bad) / (actual->w * actual->h);
    return d;
}

TEST(TestSceneRenderTest, MatchesTheReferencePicture) {
    engine::sdl::OffscreenTarget target(TestScene::WIDTH, TestScene::HEIGHT);
    platform::Log::Capture log;  // the scene's missing and broken sprites are reported
    ASSERT_TRUE(TestSceneRender::Render(target, TestSceneRender::DefaultFont()));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no-such-sprite.svg"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "broken.png"));

    SDL_Surface* loaded = IMG_Load(REFERENCE.c_str());
    ASSERT_NE(loaded, nullptr) << "no reference picture " << REFERENCE
                               << "; make one with sudoku-pizzeria-render-scene --out "
                               << REFERENCE;
    // A PNG may load as palette or 24-bit data, so it is brought to the four-byte layout Compare
    // walks. The result is a copy, and the loaded surface can go.
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Difference d = Compare(target.surface(), reference, 40);
    SDL_FreeSurface(reference);
    // Of 10000 pixels, 20 bad ones pass and 21 fail.
    if (d.badFraction > 0.002) {
        std::string actual =
            (std::filesystem::temp_directory_path() / "test-scene-actual.png").string();
        target.SavePng(actual);
        ADD_FAILURE() << d.badFraction * 100 << "% of the pixels differ by more than 40 (worst "
                      << d.worst << "); this run's picture is " << actual;
    }
}

TEST(TestSceneRenderTest, IsTheSameOnEveryRun) {
    platform::Log::Capture log;
    engine::sdl::OffscreenTarget first(TestScene::WIDTH, TestScene::HEIGHT);
    engine::sdl::OffscreenTarget second(TestScene::WIDTH, TestScene::HEIGHT);
    ASSERT_TRUE(TestSceneRender::Render(first, TestSceneRender::DefaultFont()));
    ASSERT_TRUE(TestSceneRender::Render(second, TestSceneRender::DefaultFont()));
    Difference d = Compare(first.surface(), second.surface(), 0);
    EXPECT_EQ(d.worst, 0);
}

}  // namespace
