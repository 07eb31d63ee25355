// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/SvgCrop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::sdl::SvgRegion;
using engine::sdl::SvgShowingRegion;

// Left half red, right half blue; the view box in units twice the pixels,
// so that a region mapped in pixels instead of view box units shows.
constexpr const char* HALVES =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" "
    "viewBox=\"0 0 200 100\"><rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" "
    "fill=\"#ff0000\"/><rect x=\"100\" y=\"0\" width=\"100\" height=\"100\" "
    "fill=\"#0000ff\"/></svg>";

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b, &a);
    return {r, g, b};
}

SDL_Surface* Rasterise(const std::string& text, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    return surface;
}

TEST(SvgCropTest, RasterisesOnlyTheRegionAtItsOwnProportions) {
    struct Case {
        const char* name;
        SvgRegion region;
        int width, height;  // of the raster at 1 pixel a unit of the natural size
        Rgb left, right;    // colours near its left and right edges
    };
    const Case cases[] = {
        {"left half", {0, 0, 0.5, 1}, 50, 50, {255, 0, 0}, {255, 0, 0}},
        {"right half", {0.5, 0, 1, 1}, 50, 50, {0, 0, 255}, {0, 0, 255}},
        {"middle strip", {0.25, 0.5, 0.75, 1}, 50, 25, {255, 0, 0}, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = SvgShowingRegion(HALVES, c.region);
        ASSERT_TRUE(text.has_value());
        SDL_Surface* surface = Rasterise(*text, c.width);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->w, c.width);
        EXPECT_EQ(surface->h, c.height);
        const Rgb left = PixelAt(surface, 2, surface->h / 2);
        const Rgb right = PixelAt(surface, surface->w - 3, surface->h / 2);
        EXPECT_EQ(left.r, c.left.r);
        EXPECT_EQ(left.b, c.left.b);
        EXPECT_EQ(right.r, c.right.r);
        EXPECT_EQ(right.b, c.right.b);
        SDL_FreeSurface(surface);
    }
}

TEST(SvgCropTest, LeavesWholeWhatItCannotMapPlainly) {
    const char* cases[] = {
        // A view box stretched out of the picture's proportions.
        "<svg width=\"100\" height=\"50\" viewBox=\"0 0 100 100\"><rect width=\"9\" "
        "height=\"9\"/></svg>",
        // A size in another unit.
        "<svg width=\"10cm\" height=\"5cm\"><rect width=\"9\" height=\"9\"/></svg>",
        "no picture at all",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(SvgShowingRegion(text, {0, 0, 0.5, 0.5}).has_value()) << text;
    }
    // A region outside the picture or empty.
    EXPECT_FALSE(SvgShowingRegion(HALVES, {0.5, 0, 0.5, 1}).has_value());
    EXPECT_FALSE(SvgShowingRegion(HALVES, {-0.1, 0, 0.5, 1}).has_value());
}

}  // namespace
