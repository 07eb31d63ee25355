// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How far the program's screenshots are from what it must show: the
// offscreen render of the test scene, or another screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backend/sdl/OffscreenTarget.h"
#include "programs/render-scene/TestScene.h"
#include "programs/render-scene/TestSceneRender.h"

namespace sdltest {

// The font the program draws with: the game's own when it was found at
// configure time, else the fallback.
inline std::string ProgramFont() {
#ifdef SP_FONT_FILE
    std::string font = SP_FONT_FILE;
    if (!font.empty()) {
        return font;
    }
#endif
    return SP_FALLBACK_FONT;
}

// A PNG file as RGBA pixels; null (with a test failure) when unreadable.
inline SDL_Surface* LoadRgba(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << "no picture " << png << ": " << IMG_GetError();
        return nullptr;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return picture;
}

// The fraction of the pixels of `picture` that differ clearly (by more than
// 48 in a colour channel) from `want(x, y)`, a 0xRRGGBBAA colour.
template <class Want>
double DifferingFraction(const SDL_Surface* picture, Want want) {
    long off = 0;
    for (int y = 0; y < picture->h; ++y) {
        auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int px = 0; px < picture->w; ++px) {
            const uint32_t wanted = want(px, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int got = row[px * 4 + c];
                int expected = static_cast<int>((wanted >> (24 - 8 * c)) & 0xff);
                worst = std::max(worst, std::abs(got - expected));
            }
            off += worst > 48 ? 1 : 0;
        }
    }
    return static_cast<double>(off) / (static_cast<double>(picture->w) * picture->h);
}

// How much of the program's screenshot `png` differs from the offscreen
// render of the test scene; 1 when the file is no picture of the scene's size.
inline double DifferenceFromTheScene(const std::string& png) {
    SDL_Surface* picture = LoadRgba(png);
    if (picture == nullptr) {
        return 1;
    }
    engine::sdl::OffscreenTarget expected(TestScene::WIDTH, TestScene::HEIGHT);
    if (!TestSceneRender::Render(expected, ProgramFont()) || picture->w != expected.width() ||
        picture->h != expected.height()) {
        ADD_FAILURE() << png << " is " << picture->w << " x " << picture->h;
        SDL_FreeSurface(picture);
        return 1;
    }
    const double fraction =
        DifferingFraction(picture, [&](int x, int y) { return expected.Pixel(x, y); });
    SDL_FreeSurface(picture);
    return fraction;
}

// How much two screenshots differ; 1 when either is unreadable or their
// sizes differ.
inline double DifferenceBetween(const std::string& png, const std::string& reference) {
    SDL_Surface* picture = LoadRgba(png);
    SDL_Surface* expected = LoadRgba(reference);
    double fraction = 1;
    if (picture != nullptr && expected != nullptr && picture->w == expected->w &&
        picture->h == expected->h) {
        fraction = DifferingFraction(picture, [&](int x, int y) {
            const auto* p =
                static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch + x * 4;
            return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
        });
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(expected);
    return fraction;
}

}  // namespace sdltest
