// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The renderer's own blend against SDL's: the same picture drawn by SDL's
// software renderer and by BlendPicture onto the same target must leave
// every channel of every pixel the same.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "FirstDifference.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SoftwareBlend.h"
#include "backend/sdl/TextRenderer.h"

namespace {

using engine::sdl::BlendFromOtherOrder;
using engine::sdl::BlendPicture;
using engine::sdl::CanBlendFromOtherOrder;
using engine::sdl::CanBlendInSoftware;
using engine::sdl::CanFillInSoftware;
using engine::sdl::FillInSoftware;
using engine::sdl::FirstDifference;
using engine::sdl::OffscreenTarget;
using engine::sdl::PictureRows;
using engine::sdl::TextRenderer;

// A picture of 72 x 64 drawn at (10, 8) ends at x 82 and y 72, so the target keeps a margin on
// every side where a stray write would show.
constexpr int W = 96, H = 80;
// Large enough for every alpha level against many colour levels.
constexpr int PICTURE_W = 72, PICTURE_H = 64;

// Every alpha level, plenty of colour levels, and whole rows and runs of
// fully opaque and fully transparent pixels (a picture's inside and edge).
std::vector<uint32_t> Picture() {
    // The generator starts from a fixed seed and wraps as unsigned arithmetic does, so every run
    // gets the same pixels.
    std::vector<uint32_t> pixels(static_cast<size_t>(PICTURE_W) * PICTURE_H);
    uint32_t seed = 12345;
    for (int y = 0; y < PICTURE_H; ++y) {
        for (int x = 0; x < PICTURE_W; ++x) {
            seed = seed * 1664525U + 1013904223U;
            const int i = y * PICTURE_W + x;
            // Alpha counts up along the pixels and starts again after 255: at (5, 20) the index is
            // 1445 and alpha 165. The first eight rows are then made opaque over their full width,
            // and the next four rows and the first four columns below transparent.
            uint32_t alpha = static_cast<uint32_t>(i) & 255U;
            if (y < 8) {
                alpha = 255;
            } else if (y < 12 || x < 4) {
                alpha = 0;
            }
            // Colours are independent of alpha, not premultiplied. Transparent pixels keep theirs
            // too, so a blend that let any of it through would be noticed.
            pixels[static_cast<size_t>(i)] = (seed >> 8 & 0x00ffffffU) | alpha << 24;
        }
    }
    return pixels;
}

// What lies under: every level in every channel, alpha too.
void PaintUnder(OffscreenTarget& target) {
    // Writes straight into the surface's memory. The seed is the same on every call, so two
    // targets of one size start out identical, and any later difference comes from the blending.
    SDL_Surface* surface = target.surface();
    uint32_t seed = 999;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by the pitch, which may be larger than the width times four.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w * 4; ++x) {
            seed = seed * 1103515245U + 12345U;
            // Takes higher bits, because the lowest bits of such a generator repeat after very few
            // steps.
            row[x] = static_cast<uint8_t>(seed >> 16);
        }
    }
}

// Each case paints two equal targets, lets SDL copy the picture as a texture onto one, has
// BlendPicture write it into the other's surface, and compares the two. Both get the same
// position, mod and clip.
TEST(SoftwareBlendTest, BlendsEveryPixelAsSdlDoes) {
    struct Case {
        const char* what;
        SDL_Color mod;
        SDL_Point at;
        SDL_Rect clip;  // w 0: none
    };
    const SDL_Rect none{0, 0, 0, 0};
    // The positions and clips try the cutting. Clip {20, 15, 31, 27} lies inside the picture; {25,
    // -10, 200, 60} reaches out of the target and is handed over uncut, so BlendPicture has to
    // limit it itself; {85, 75, 10, 5} begins beyond the picture's end at (82, 72), so nothing may
    // change.
    const Case cases[] = {
        {"no mod", {255, 255, 255, 255}, {10, 8}, none},
        {"alpha 0", {255, 255, 255, 0}, {10, 8}, none},
        {"alpha 1", {255, 255, 255, 1}, {10, 8}, none},
        {"alpha 128", {255, 255, 255, 128}, {10, 8}, none},
        {"alpha 254", {255, 255, 255, 254}, {10, 8}, none},
        {"tinted", {200, 17, 255, 255}, {10, 8}, none},
        {"tinted and faded", {90, 255, 3, 100}, {10, 8}, none},
        {"out of the left and the top", {255, 255, 255, 128}, {-20, -9}, none},
        {"out of the right and the bottom", {255, 255, 255, 77}, {50, 40}, none},
        {"out of every side, no mod", {255, 255, 255, 255}, {-5, -3}, none},
        {"clipped", {255, 255, 255, 128}, {10, 8}, {20, 15, 31, 27}},
        {"clipped, no mod", {255, 255, 255, 255}, {10, 8}, {20, 15, 31, 27}},
        {"clip beyond the target", {255, 255, 255, 200}, {30, 20}, {25, -10, 200, 60}},
        {"clip apart from it", {255, 255, 255, 200}, {10, 8}, {85, 75, 10, 5}},
    };
    std::vector<uint32_t> pixels = Picture();
    for (const Case& c : cases) {
        OffscreenTarget bySdl(W, H), byUs(W, H);
        ASSERT_TRUE(bySdl.ok() && byUs.ok());
        PaintUnder(bySdl);
        PaintUnder(byUs);
        // The texture takes the target's own format, since the software blend is asked about the
        // picture's format and the target together. That check comes before any call of
        // BlendPicture.
        const uint32_t format = bySdl.surface()->format->format;
        ASSERT_TRUE(CanBlendInSoftware(format, *byUs.surface(), c.mod)) << c.what;

        SDL_Renderer* renderer = bySdl.renderer();
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, PICTURE_W, PICTURE_H);
        ASSERT_NE(texture, nullptr);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), PICTURE_W * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(texture, c.mod.a);
        SDL_RenderSetClipRect(renderer, c.clip.w > 0 ? &c.clip : nullptr);
        // The destination has the picture's own size, so SDL copies pixel for pixel and no scaling
        // enters the comparison.
        const SDL_Rect to{c.at.x, c.at.y, PICTURE_W, PICTURE_H};
        SDL_RenderCopy(renderer, texture, nullptr, &to);
        // SDL may queue render commands; the flush has them carried out before the surface's
        // memory is read.
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);

        // SDL takes a null pointer for no clip, while BlendPicture is given a rectangle in any
        // case, so here no clip becomes the whole target.
        const SDL_Rect clip = c.clip.w > 0 ? c.clip : SDL_Rect{0, 0, W, H};
        BlendPicture(PictureRows{pixels.data(), PICTURE_W * 4, PICTURE_W, PICTURE_H}, c.at, c.mod,
                     clip, *byUs.surface());
        EXPECT_EQ(FirstDifference(byUs, bySdl), "") << c.what;
    }
}

// DrawListRenderer's translucent fills: SDL blends a strip of the colour
// without alpha at the fill's alpha.
TEST(SoftwareBlendTest, FillsEveryPixelAsSdlBlendsAStripOfTheColour) {
    struct Case {
        const char* what;
        SDL_Color colour;
        SDL_Rect area;
        SDL_Rect clip;  // w 0: none
    };
    const SDL_Rect none{0, 0, 0, 0};
    // The alphas run from 1 to 254 and crowd around 128, where a rounding difference between two
    // formulas is easily missed. The area {-7, -5, 200, 100} overhangs the target on all four
    // sides.
    const Case cases[] = {
        {"alpha 1", {250, 3, 128, 1}, {10, 8, 64, 64}, none},
        {"alpha 127", {0, 255, 77, 127}, {10, 8, 64, 64}, none},
        {"alpha 128", {200, 17, 90, 128}, {10, 8, 64, 64}, none},
        {"alpha 129", {255, 0, 1, 129}, {10, 8, 64, 64}, none},
        {"alpha 254", {9, 99, 199, 254}, {10, 8, 64, 64}, none},
        {"an odd width", {40, 160, 240, 153}, {3, 2, 71, 65}, none},
        {"out of the target", {40, 160, 240, 153}, {-7, -5, 200, 100}, none},
        {"clipped", {40, 160, 240, 90}, {10, 8, 64, 64}, {20, 15, 31, 27}},
        {"clip apart from it", {40, 160, 240, 90}, {10, 8, 64, 64}, {80, 75, 10, 5}},
    };
    for (const Case& c : cases) {
        OffscreenTarget bySdl(W, H), byUs(W, H);
        ASSERT_TRUE(bySdl.ok() && byUs.ok());
        ASSERT_TRUE(CanFillInSoftware(*byUs.surface()));
        PaintUnder(bySdl);
        PaintUnder(byUs);

        SDL_Renderer* renderer = bySdl.renderer();
        // The strip is as large as the whole area, even where that leaves the target, so that the
        // copy stays unscaled.
        SDL_Texture* strip = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XBGR8888,
                                               SDL_TEXTUREACCESS_STATIC, c.area.w, c.area.h);
        ASSERT_NE(strip, nullptr);
        // Red goes in the lowest byte, then green, then blue: {250, 3, 128} becomes 0x008003fa.
        // The top byte is unused in this format, so the colour's alpha has to come from the
        // texture's alpha mod below.
        const uint32_t pixel =
            uint32_t{c.colour.r} | uint32_t{c.colour.g} << 8 | uint32_t{c.colour.b} << 16;
        const std::vector<uint32_t> pixels(static_cast<size_t>(c.area.w) * c.area.h, pixel);
        SDL_UpdateTexture(strip, nullptr, pixels.data(), c.area.w * 4);
        // Blending has to be on for the alpha mod to mix the strip with what lies under it.
        SDL_SetTextureBlendMode(strip, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(strip, c.colour.a);
        SDL_RenderSetClipRect(renderer, c.clip.w > 0 ? &c.clip : nullptr);
        SDL_RenderCopy(renderer, strip, nullptr, &c.area);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(strip);

        const SDL_Rect clip = c.clip.w > 0 ? c.clip : SDL_Rect{0, 0, W, H};
        // The area goes in uncut, so the fill has to keep to both the clip and the target by
        // itself.
        FillInSoftware(c.area, c.colour, clip, *byUs.surface());
        EXPECT_EQ(FirstDifference(byUs, bySdl), "") << c.what;
    }
}

// Text plain, tinted or faded: its glyphs (white coverage, in another byte
// order than the target's) blended by the game must leave what SDL's copy
// does.
TEST(SoftwareBlendTest, BlendsGlyphsAsSdlDraws) {
    struct Case {
        const char* what;
        std::vector<TextRenderer::Span> spans;
        TextRenderer::Layout box;
        float alpha;
        SDL_Rect clip;  // w 0: none
    };
    const SDL_Rect none{0, 0, 0, 0};
    const TextRenderer::Layout inside{4, 4, 90, 70};
    // Alpha comes in two ways: as the last number of a span, and as one factor for the whole text,
    // which only the 0.4 case uses. The clip {-2, -2, 1, 1} covers a single pixel outside the
    // target, so both targets must keep what was painted under.
    const Case cases[] = {
        {"white, no mod", {{"Pizza 42", 255, 255, 255, 255}}, inside, 1, none},
        {"faded", {{"Pizza 42", 255, 255, 255, 128}}, inside, 1, none},
        {"alpha 1", {{"Pizza 42", 255, 255, 255, 1}}, inside, 1, none},
        {"tinted", {{"Pizza 42", 200, 17, 90, 255}}, inside, 1, none},
        {"tinted and faded", {{"Pizza 42", 90, 255, 3, 100}}, inside, 1, none},
        {"two spans, faded as a whole",
         {{"Pizza ", 250, 200, 10, 255}, {"42", 255, 255, 255, 255}},
         inside,
         0.4f,
         none},
        {"out of the left and the top",
         {{"Pizza 42", 30, 60, 90, 200}},
         {-15, -12, 90, 40},
         1,
         none},
        {"out of the right and the bottom",
         {{"Pizza 42", 30, 60, 90, 200}},
         {40, 50, 90, 40},
         1,
         none},
        {"clipped", {{"Pizza 42", 30, 60, 90, 200}}, inside, 1, {20, 10, 37, 23}},
        {"clip beyond the target", {{"Pizza 42", 30, 60, 90, 200}}, inside, 1, {30, -5, 90, 200}},
        {"clip apart from it", {{"Pizza 42", 30, 60, 90, 200}}, inside, 1, {-2, -2, 1, 1}},
    };
    for (const Case& c : cases) {
        OffscreenTarget bySdl(W, H), byUs(W, H);
        ASSERT_TRUE(bySdl.ok() && byUs.ok());
        PaintUnder(bySdl);
        PaintUnder(byUs);
        TextRenderer sdlText(bySdl.renderer(), SP_FALLBACK_FONT);
        TextRenderer ownText(byUs.renderer(), SP_FALLBACK_FONT);
        // From here on this renderer blends its glyphs into the surface itself; the other is left
        // to SDL's copy.
        ownText.BlendGlyphsInto(byUs.surface());
        // Draw is not told of a clip, so it is set on both renderers, also on the one whose glyphs
        // are blended by the game.
        for (auto* target : {&bySdl, &byUs}) {
            SDL_RenderSetClipRect(target->renderer(), c.clip.w > 0 ? &c.clip : nullptr);
        }
        // Drawn twice: the second time from the glyphs made the first.
        for (int pass = 0; pass < 2; ++pass) {
            // The second pass blends over the result of the first, so a deviation in either one
            // remains to be seen in the comparison.
            sdlText.Draw(c.spans, "", 30, c.box, c.alpha);
            ownText.Draw(c.spans, "", 30, c.box, c.alpha);
        }
        // Both are flushed, so that whatever went through either renderer is in its surface before
        // the two are compared.
        SDL_RenderFlush(bySdl.renderer());
        SDL_RenderFlush(byUs.renderer());
        EXPECT_EQ(FirstDifference(byUs, bySdl), "") << c.what;
    }
}

// A picture of another byte order than the target's, without mods: SDL
// blends it by a formula of its own.
TEST(SoftwareBlendTest, BlendsAPictureOfAnotherByteOrderAsSdlDoes) {
    struct Case {
        const char* what;
        SDL_Point at;
        SDL_Rect clip;  // w 0: none
    };
    const Case cases[] = {
        {"inside", {10, 8}, {0, 0, 0, 0}},
        {"out of every side", {-5, -3}, {0, 0, 0, 0}},
        {"out of the right and the bottom", {50, 40}, {0, 0, 0, 0}},
        {"clipped", {10, 8}, {20, 15, 31, 27}},
    };
    // As ARGB8888; the target's order (ABGR8888) has red and blue swapped.
    const std::vector<uint32_t> pixels = Picture();
    // BlendFromOtherOrder gets the pixels already in the target's order. The swap leaves alpha and
    // green in place and exchanges the outer colours: 0x80112233 becomes 0x80332211.
    std::vector<uint32_t> swapped(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t p = pixels[i];
        swapped[i] = (p & 0xff00ff00U) | (p >> 16 & 0xffU) | (p & 0xffU) << 16;
    }
    for (const Case& c : cases) {
        OffscreenTarget bySdl(W, H), byUs(W, H);
        ASSERT_TRUE(bySdl.ok() && byUs.ok());
        // The swap above and the choice of an ARGB8888 texture both rest on this target format;
        // with another one the comparison would mean nothing.
        ASSERT_EQ(bySdl.surface()->format->format, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_TRUE(CanBlendFromOtherOrder(*byUs.surface()));
        PaintUnder(bySdl);
        PaintUnder(byUs);

        SDL_Renderer* renderer = bySdl.renderer();
        // SDL gets the unswapped pixels and converts the order while blending. No mods are set,
        // and a new texture has them at 255, which matches a function that takes none.
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, PICTURE_W, PICTURE_H);
        ASSERT_NE(texture, nullptr);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), PICTURE_W * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(renderer, c.clip.w > 0 ? &c.clip : nullptr);
        const SDL_Rect to{c.at.x, c.at.y, PICTURE_W, PICTURE_H};
        SDL_RenderCopy(renderer, texture, nullptr, &to);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);

        const SDL_Rect clip = c.clip.w > 0 ? c.clip : SDL_Rect{0, 0, W, H};
        // This has to be the swapped copy: with the original pixels red and blue would change
        // places.
        BlendFromOtherOrder(PictureRows{swapped.data(), PICTURE_W * 4, PICTURE_W, PICTURE_H}, c.at,
                            clip, *byUs.surface());
        EXPECT_EQ(FirstDifference(byUs, bySdl), "") << c.what;
    }
}

TEST(SoftwareBlendTest, LeavesOtherFormatsToSdl) {
    OffscreenTarget target(8, 8);
    ASSERT_TRUE(target.ok());
    const SDL_Color fade{255, 255, 255, 128};
    // The same target and mod are accepted with the target's own format, so the refusals below are
    // due to the picture's format alone.
    EXPECT_TRUE(CanBlendInSoftware(target.surface()->format->format, *target.surface(), fade));
    // Without alpha (SDL's surface-alpha blitter rounds its own way), or
    // with the colours in another order.
    EXPECT_FALSE(CanBlendInSoftware(SDL_PIXELFORMAT_XBGR8888, *target.surface(), fade));
    // ARGB8888 is refused here even though BlendFromOtherOrder deals with such pictures: that path
    // has a check of its own and needs the pixels swapped first.
    EXPECT_FALSE(CanBlendInSoftware(SDL_PIXELFORMAT_ARGB8888, *target.surface(), fade));
    EXPECT_FALSE(CanBlendInSoftware(SDL_PIXELFORMAT_RGBA8888, *target.surface(), fade));
}

}  // namespace
