// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines of other scripts through the desktop's text renderer: every
// character found in some font, and right-to-left words in their order.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SdlLibrary.h"
#include "backend/sdl/TextRenderer.h"

namespace {

using engine::sdl::OffscreenTarget;
using engine::sdl::TextRenderer;

std::string GameFont() {
    return std::string(SP_FONT_FILE).empty() ? std::string(SP_FALLBACK_FONT) : SP_FONT_FILE;
}

// The pixels drawn, as a count of those not blank.
int Inked(OffscreenTarget& target) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 60, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_RenderReadPixels(target.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                         surface->pitch);
    int inked = 0;
    const auto* p = static_cast<const uint8_t*>(surface->pixels);
    for (size_t i = 0; i < size_t{400} * 60; ++i) {
        inked += p[i * 4] > 128 ? 1 : 0;
    }
    SDL_FreeSurface(surface);
    return inked;
}

TEST(TextShapingTest, AGreekLineFindsEveryGlyphInOrder) {
    engine::sdl::SdlLibrary sdl;
    OffscreenTarget target(400, 60);
    ASSERT_TRUE(target.ok());
    TextRenderer text(target.renderer(), GameFont());
    const std::vector<TextRenderer::Piece> pieces = text.Inspect("Καλή όρεξη", GameFont(), 24);
    std::string order;
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_TRUE(pieces[i].found) << pieces[i].text << " from " << pieces[i].fontFile;
        EXPECT_FALSE(pieces[i].rightToLeft);
        if (i > 0) {
            EXPECT_GT(pieces[i].x, pieces[i - 1].x);
        }
        order += pieces[i].text;
    }
    EXPECT_EQ(order, "Καλήόρεξη");
}

TEST(TextShapingTest, AnArabicLineIsShapedFoundAndLaidOutFromTheRight) {
    engine::sdl::SdlLibrary sdl;
    OffscreenTarget target(400, 60);
    ASSERT_TRUE(target.ok());
    TextRenderer text(target.renderer(), GameFont());
    // "Good appetite" with a number inside: two Arabic words, then 25.
    const std::vector<TextRenderer::Piece> pieces = text.Inspect("شهية طيبة 25", GameFont(), 24);
    ASSERT_EQ(pieces.size(), 4U);
    for (const auto& piece : pieces) {
        EXPECT_TRUE(piece.found) << piece.text << " from " << piece.fontFile;
    }
    // From the left: the digits (in their own order), then the second
    // word, then the first, at the right end where the line begins.
    EXPECT_EQ(pieces[0].text, "2");
    EXPECT_EQ(pieces[1].text, "5");
    EXPECT_EQ(pieces[2].text, "طيبة");
    EXPECT_EQ(pieces[3].text, "شهية");
    EXPECT_TRUE(pieces[2].rightToLeft);
    EXPECT_TRUE(pieces[3].rightToLeft);
    EXPECT_LT(pieces[1].x, pieces[2].x);
    EXPECT_LT(pieces[2].x, pieces[3].x);

    // And it draws: ink where the line is.
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target.renderer());
    text.Draw({{"شهية طيبة 25"}}, GameFont(), 24, {0, 0, 400, 60}, 1);
    EXPECT_GT(Inked(target), 100);
}

}  // namespace
