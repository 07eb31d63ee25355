// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sprite textures and glyphs: what is cached, per what, and how bad files
// are handled.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SvgSize.h"
#include "backend/sdl/TextRenderer.h"
#include "backend/sdl/TextureCache.h"
#include "platform/Log.h"

namespace {

using engine::sdl::OffscreenTarget;
using engine::sdl::SvgNaturalSize;
using engine::sdl::TextRenderer;
using engine::sdl::TextureCache;
using platform::LogLevel;

// SP_SOURCE_DIR has to expand to a string literal, since the path is made by joining adjacent
// literals.
const std::string DATA = SP_SOURCE_DIR "/tests/sdl/data";

// The width starts at 0, so a texture that SDL cannot query, such as a null one, reads as 0 and
// fails the comparison instead of giving a random number.
int TextureWidth(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return w;
}

TEST(TextureCacheTest, StepUpRoundsToSteps) {
    struct Case {
        int pixels, expected;
    };
    // The expected values fit eight steps to each doubling. From 16 to 32 the step is 2, so 17
    // becomes 18. From 128 to 256 it is 16, so 200 becomes 208. Zero is raised to 1, and 9000 is
    // cut to the cap of 4096.
    const Case cases[] = {{0, 1},   {1, 1},   {16, 16},   {17, 18},   {31, 32},     {33, 36},
                          {64, 64}, {65, 72}, {129, 144}, {200, 208}, {4096, 4096}, {9000, 4096}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextureCache::StepUp(c.pixels), c.expected) << c.pixels;
        // Never smaller than asked (within the cap), never more than 1/8 larger.
        if (c.pixels > 16 && c.pixels <= 4096) {
            EXPECT_GE(c.expected, c.pixels);
            // The added 1 makes room for the rounding down in the division: for 17 the limit is 17
            // + 2 + 1 = 20, and 18 passes. This checks the table itself, while the comparison
            // above ties StepUp to it.
            EXPECT_LE(c.expected, c.pixels + c.pixels / 8 + 1);
        }
    }
}

TEST(TextureCacheTest, SvgIsRasterisedAtTheDrawnSizeAndCachedPerSizeStep) {
    OffscreenTarget target(64, 64);
    TextureCache cache(target.renderer(), DATA);
    auto small = cache.Get("pizza", 40, 40);  // found as pizza.svg
    EXPECT_FALSE(small.placeholder);
    EXPECT_EQ(small.naturalWidth, 64);
    EXPECT_EQ(TextureWidth(small.texture), 40);
    auto large = cache.Get("pizza.svg", 300, 300);
    // Between 256 and 512 the step is 32, so 300 goes up to 320.
    EXPECT_EQ(TextureWidth(large.texture), 320);  // rasterised big, not scaled up
    EXPECT_NE(small.texture, large.texture);

    // Sizes within one step share the texture: an animated scale does not
    // make a texture per frame.
    size_t before = cache.CachedTextureCount();
    // 39, 38 and 37 all step up to 40, so these calls find the raster made for the first one. The
    // count may grow by one at most.
    EXPECT_EQ(cache.Get("pizza", 39, 39).texture, small.texture);
    EXPECT_EQ(cache.Get("pizza", 37, 30).texture, cache.Get("pizza", 38, 38).texture);
    EXPECT_LE(cache.CachedTextureCount(), before + 1);

    // A non-square box rasterises in the sprite's own proportions.
    auto wide = cache.Get("arrow", 96, 16);  // natural 48 x 32: the width decides
    EXPECT_EQ(TextureWidth(wide.texture), 96);
}

TEST(TextureCacheTest, PngLoadsOnceWhateverTheDrawnSize) {
    OffscreenTarget target(64, 64);
    TextureCache cache(target.renderer(), DATA);
    // A PNG has a fixed number of pixels, so the drawn size plays no part in what is cached. Two
    // very different boxes get the same texture.
    auto a = cache.Get("gradient.png", 10, 10);
    auto b = cache.Get("gradient.png", 500, 80);
    EXPECT_FALSE(a.placeholder);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.naturalWidth, 32);
}

TEST(TextureCacheTest, MissingAndBrokenFilesLogOnceNamingTheFileAndDrawAPlaceholder) {
    OffscreenTarget target(64, 64);
    TextureCache cache(target.renderer(), DATA);
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {{"no-such-sprite.svg", "no-such-sprite.svg"},
                          {"no-such-sprite", "no-such-sprite.svg"},
                          {"broken.png", "broken.png"},
                          // Text the rasteriser would parse to an image without
                          // a size, which it then leaked.
                          {"broken/junk.svg", "junk.svg"}};
    for (const auto& c : cases) {
        platform::Log::Capture log;
        auto first = cache.Get(c.name, 20, 20);
        auto again = cache.Get(c.name, 60, 60);
        EXPECT_TRUE(first.placeholder) << c.name;
        EXPECT_NE(first.texture, nullptr) << c.name;
        EXPECT_EQ(again.texture, first.texture) << c.name;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged)) << c.name;
    }
}

// A background fading in is an opaque picture drawn translucent over the
// whole screen: the software renderer keeps such a raster without an alpha
// channel, which SDL blends many times faster, and the blend must still
// come out the right colour.
TEST(TextureCacheTest, AnOpaqueRasterIsKeptWithoutAlphaAndStillBlends) {
    OffscreenTarget target(32, 32);
    TextureCache cache(target.renderer(), DATA);
    auto format = [](SDL_Texture* texture) {
        Uint32 f = 0;
        SDL_QueryTexture(texture, &f, nullptr, nullptr, nullptr);
        return f;
    };
    auto tile = cache.Get("tile", 32, 32);    // #2060c0 everywhere
    auto pizza = cache.Get("pizza", 32, 32);  // transparent corners
    EXPECT_TRUE(tile.opaque);
    // The format is what makes the blend cheap, so it is checked directly. The pizza below is the
    // counterpart: its transparent corners would be lost without an alpha channel.
    EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(format(tile.texture)));
    EXPECT_FALSE(pizza.opaque);
    EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(format(pizza.texture)));

    SDL_Renderer* renderer = target.renderer();
    // An opaque backdrop whose three channels differ from each other and from the tile's, so
    // swapped channels would show in the result.
    SDL_SetRenderDrawColor(renderer, 200, 180, 40, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
    // 102 / 255 = 0.4. The alpha comes from this modulation alone, as the texture has no alpha
    // channel of its own.
    SDL_SetTextureAlphaMod(tile.texture, 102);  // 40 %
    SDL_RenderCopy(renderer, tile.texture, nullptr, nullptr);
    const uint32_t pixel = target.Pixel(16, 16);  // R, G, B, A from the top byte
    // Source times 0.4 plus backdrop times 0.6: red is 32 * 0.4 + 200 * 0.6 = 132.8, green 146.4
    // and blue 100.8. The tolerance of 1 covers the rounding to whole bytes.
    EXPECT_NEAR(static_cast<int>(pixel >> 24), 0x20 * 0.4 + 200 * 0.6, 1);
    EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xff), 0x60 * 0.4 + 180 * 0.6, 1);
    EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xff), 0xc0 * 0.4 + 40 * 0.6, 1);
    EXPECT_EQ(pixel & 0xff, 255u);
}

// Waits for the worker's rasters, for at most a few seconds.
void CollectAll(TextureCache& cache) {
    // At most 1000 waits of 5 ms, so about five seconds. If the worker is not done by then the
    // loop just ends, and the caller's own checks have to notice.
    for (int i = 0; i < 1000 && cache.PendingCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Sleeping alone is not enough: finished rasters are taken in by this call, on the test's
        // own thread, and the pending count is read again after it.
        cache.CollectFinished();
    }
}

TEST(TextureCacheTest, AsynchronousRastersDrawNothingThenANearbySizeUntilTheirOwnIsIn) {
    OffscreenTarget target(64, 64);
    TextureCache cache(target.renderer(), DATA);
    // Has to come before the first Get, which would otherwise rasterise on the spot as in the
    // tests above.
    cache.SetAsync(true);
    auto first = cache.Get("pizza", 40, 40);
    EXPECT_EQ(first.texture, nullptr) << "nothing of it is cached yet";
    // A null texture without the placeholder flag means "not yet", while a missing file gives a
    // placeholder texture. The natural width is known already, so a layout need not wait for the
    // raster.
    EXPECT_FALSE(first.placeholder);
    EXPECT_EQ(first.naturalWidth, 64);
    cache.Get("pizza", 40, 40);
    EXPECT_EQ(cache.PendingCount(), 1u) << "asked of the worker once";
    CollectAll(cache);
    auto ready = cache.Get("pizza", 40, 40);
    ASSERT_NE(ready.texture, nullptr);
    EXPECT_EQ(TextureWidth(ready.texture), 40);

    // The wanted step of 320 is not in yet, so the raster of 40 is handed out meanwhile. After
    // CollectAll the same request gets its own.
    auto larger = cache.Get("pizza", 300, 300);
    EXPECT_EQ(larger.texture, ready.texture) << "drawn from the size it has meanwhile";
    CollectAll(cache);
    EXPECT_EQ(TextureWidth(cache.Get("pizza", 300, 300).texture), 320);
    EXPECT_EQ(cache.PendingCount(), 0u);
}

// The pixels of a streaming texture, row by row.
std::vector<uint8_t> TexturePixels(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    void* pixels = nullptr;
    int pitch = 0;
    std::vector<uint8_t> rows;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < h; ++y) {
            const auto* row =
                static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch;
            rows.insert(rows.end(), row, row + static_cast<ptrdiff_t>(w) * 4);
        }
        SDL_UnlockTexture(texture);
    }
    return rows;
}

TEST(TextureCacheTest, AsynchronousCopiesAreStretchedOnTheWorkerToTheSamePixels) {
    OffscreenTarget target(64, 64);
    // A small raster comes first and draws scaled until its copy is in; a
    // large one comes as its copy alone, and nothing draws until then.
    for (int size : {60, 900}) {
        TextureCache inPlace(target.renderer(), DATA);
        inPlace.GetExact("pizza", size, size, size - 7, size - 5);
        const auto expected =
            TexturePixels(inPlace.GetExact("pizza", size, size, size - 7, size - 5).texture);
        ASSERT_FALSE(expected.empty());

        TextureCache cache(target.renderer(), DATA);
        cache.SetAsync(true);
        EXPECT_EQ(cache.GetExact("pizza", size, size, size - 7, size - 5).texture, nullptr);
        CollectAll(cache);
        if (size == 60) {
            SDL_Texture* raster = nullptr;
            for (int frame = 0; frame < 2; ++frame) {
                raster = cache.GetExact("pizza", size, size, size - 7, size - 5).texture;
            }
            EXPECT_EQ(TextureWidth(raster), size) << "drawn scaled meanwhile";
            EXPECT_EQ(cache.PendingCount(), 1u);
            CollectAll(cache);
        }
        auto copy = cache.GetExact("pizza", size, size, size - 7, size - 5);
        EXPECT_EQ(TextureWidth(copy.texture), size - 7);
        EXPECT_TRUE(TexturePixels(copy.texture) == expected) << size;
        EXPECT_EQ(cache.CachedTextureCount(), size == 900 ? 0u : 1u);
    }
    // Turned off with a copy under way: nothing leaks or is left pinned.
    TextureCache cache(target.renderer(), DATA);
    cache.SetAsync(true);
    cache.GetExact("pizza", 60, 60, 53, 55);
    CollectAll(cache);
    cache.GetExact("pizza", 60, 60, 53, 55);
    cache.GetExact("pizza", 60, 60, 53, 55);
    cache.SetAsync(false);
    EXPECT_EQ(cache.PendingCount(), 0u);
    cache.GetExact("pizza", 60, 60, 53, 55);
    EXPECT_EQ(TextureWidth(cache.GetExact("pizza", 60, 60, 53, 55).texture), 53);
}

// A large raster already made (drawn scaled before) is not drawn scaled
// while a worker stretches it: its copy is made at the first request.
TEST(TextureCacheTest, ALargeRasterMadeAlreadyIsCopiedAtOnceEvenWithTheWorker) {
    OffscreenTarget target(64, 64);
    TextureCache inPlace(target.renderer(), DATA);
    const auto expected = TexturePixels(inPlace.GetExact("pizza", 900, 900, 893, 895).texture);
    ASSERT_FALSE(expected.empty());

    TextureCache cache(target.renderer(), DATA);
    cache.SetAsync(true);
    cache.Get("pizza", 900, 900);
    CollectAll(cache);
    ASSERT_EQ(cache.CachedTextureCount(), 1u);
    auto copy = cache.GetExact("pizza", 900, 900, 893, 895);
    EXPECT_EQ(TextureWidth(copy.texture), 893);
    EXPECT_TRUE(TexturePixels(copy.texture) == expected);
    EXPECT_EQ(cache.PendingCount(), 0u);
    EXPECT_EQ(cache.CachedTextureCount(), 0u) << "the raster let go";
}

// Frames move on: a raster no frame asks for any more is not taken.
TEST(TextureCacheTest, AsynchronousRastersNoLongerAskedForAreDropped) {
    OffscreenTarget target(64, 64);
    TextureCache cache(target.renderer(), DATA);
    cache.SetAsync(true);
    cache.StartFrame();
    cache.Get("pizza", 300, 300);
    cache.GetExact("pizza", 900, 900, 890, 890);
    cache.EndFrame();
    EXPECT_EQ(cache.PendingCount(), 2u);
    cache.StartFrame();
    cache.Get("pizza", 40, 40);  // the picture now drawn at another size only
    cache.EndFrame();
    EXPECT_EQ(cache.PendingCount(), 1u);
    CollectAll(cache);
    EXPECT_EQ(cache.CachedTextureCount(), 1u);
    EXPECT_EQ(cache.StretchedCount(), 0u);
    EXPECT_EQ(TextureWidth(cache.Get("pizza", 40, 40).texture), 40);
}

TEST(SvgSizeTest, ReadsTheRootElementsSizeOrLeavesItToTheRasteriser) {
    struct Case {
        const char* svg;
        int width, height;  // 0: not read, the file is rasterised to learn it
    };
    // A width of 12.2 is rounded up to 13, and stroke-width is not taken for width. A missing side
    // comes from the viewBox unscaled, so width 30 with a 60 by 40 box gives 30 by 40. Units such
    // as mm, percentages, a zero side, another tag name and an unclosed tag are left unread.
    const Case cases[] = {
        {R"(<svg width="100" height="56">)", 100, 56},
        {R"(<svg height = '7' width="12.2px">)", 13, 7},
        {"<?xml version=\"1.0\"?>\n<svg\n  stroke-width=\"3\" width=\"48\" height=\"32\">", 48, 32},
        {R"(<svg viewBox="0 0 720 1280">)", 720, 1280},
        {R"(<svg width="30" viewBox="0,0,60,40">)", 30, 40},
        {R"(<svg width="10mm" height="10mm">)", 0, 0},
        {R"(<svg width="100%" height="100%" viewBox="0 0 5 5">)", 0, 0},
        {R"(<svg width="0" height="5">)", 0, 0},
        {R"(<svg>)", 0, 0},
        {R"(<svgx width="5" height="5">)", 0, 0},
        {R"(<svg width="20" height="20")", 0, 0},
        {"no picture here", 0, 0},
    };
    for (const auto& c : cases) {
        const auto size = SvgNaturalSize(c.svg);
        if (c.width == 0) {
            EXPECT_FALSE(size.has_value()) << c.svg;
        } else {
            // Compares the optional itself with the pair, so an empty result fails the check
            // instead of being read.
            EXPECT_EQ(size, std::pair(c.width, c.height)) << c.svg;
        }
    }
}

// Every sprite of the game and of these tests: the size read from the text
// is the size SDL_image rasterises the file at.
TEST(SvgSizeTest, AgreesWithTheRasteriserOnEverySprite) {
    namespace fs = std::filesystem;
    for (const std::string& dir : {DATA, std::string(SP_SOURCE_DIR "/assets/sprites")}) {
        // Stops here with the directory's name, since the iterator below would throw on a path
        // that does not exist.
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& file : fs::directory_iterator(dir)) {
            if (file.path().extension() != ".svg") {
                continue;
            }
            // Opened as binary so that the text holds the file's exact bytes, with no newline
            // translation on platforms that do it.
            std::ifstream in(file.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            const std::string text = bytes.str();
            const auto size = SvgNaturalSize(text);
            // The value is read further down, so an empty result has to end the test. A new sprite
            // in either directory therefore needs a size that SvgNaturalSize can read.
            ASSERT_TRUE(size.has_value()) << file.path();
            // SDL does not copy this memory, so `text` has to outlive the reader.
            SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
            SDL_Surface* natural = IMG_LoadSVG_RW(rw);
            // The loader leaves the stream open, so it is closed here, before the ASSERT that
            // could leave the function early.
            SDL_RWclose(rw);
            ASSERT_NE(natural, nullptr) << file.path();
            EXPECT_EQ(*size, std::pair(natural->w, natural->h)) << file.path();
            SDL_FreeSurface(natural);
        }
    }
}

TEST(TextureCacheTest, EvictsTheLeastRecentlyDrawnBeyondItsBudgetInBytes) {
    OffscreenTarget target(64, 64);
    // Room for a few small rasters, not for every size of the arrow.
    constexpr size_t BUDGET = size_t{20} * 1024;
    TextureCache cache(target.renderer(), DATA, BUDGET);
    SDL_Texture* kept = cache.Get("pizza", 20, 20).texture;
    size_t most = 0;
    for (int size : {30, 40, 50, 60, 70}) {
        cache.Get("arrow", size, 1);
        EXPECT_EQ(cache.Get("pizza", 20, 20).texture, kept);  // drawn every time: stays
        EXPECT_LE(cache.CachedBytes(), BUDGET);
        most = std::max(most, cache.CachedTextureCount());
    }
    EXPECT_LT(most, 6u);  // something was evicted on the way
    // One raster larger than the whole budget is still drawn, alone.
    auto huge = cache.Get("pizza", 400, 400);
    EXPECT_FALSE(huge.placeholder);
    EXPECT_EQ(cache.CachedTextureCount(), 1u);
    // An evicted size comes back, rasterised again.
    auto again = cache.Get("arrow", 30, 1);
    EXPECT_FALSE(again.placeholder);
    EXPECT_EQ(TextureWidth(again.texture), 30);
}

// The software renderer's stretched copies: one budget with the rasters,
// and a large picture held once, as its copy, and only while it is drawn.
TEST(TextureCacheTest, StretchedCopiesShareTheBudgetAndLargePicturesAreHeldOnceWhileDrawn) {
    OffscreenTarget target(64, 64);
    ASSERT_TRUE(TextureCache(target.renderer(), DATA).stretchesExactly());
    {
        constexpr size_t BUDGET = size_t{40} * 1024;
        TextureCache cache(target.renderer(), DATA, BUDGET);
        for (int size : {40, 50, 60, 70, 80}) {
            for (int again = 0; again < 2; ++again) {  // a copy is made from the second request
                cache.GetExact("pizza", size, size, size - 3, size - 3);
                cache.GetExact("arrow", size, size, size - 3, size / 2);
            }
            EXPECT_GT(cache.StretchedCount(), 0u);
            EXPECT_LE(cache.CachedBytes() + cache.StretchedBytes(), BUDGET) << size;
        }
    }
    // 900 x 900 pixels: a large raster, let go once its copy is made.
    constexpr int LARGE = 900;
    static_assert(size_t{LARGE} * LARGE * 4 >= TextureCache::LARGE_RASTER_BYTES);
    TextureCache cache(target.renderer(), DATA);
    cache.StartFrame();
    auto first = cache.GetExact("pizza", LARGE, LARGE, LARGE - 10, LARGE - 10);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(TextureWidth(first.texture), LARGE - 10);  // the copy, from the first request
    EXPECT_EQ(cache.CachedTextureCount(), 0u);           // without its raster
    EXPECT_TRUE(cache.HasOpaqueExact("pizza", LARGE, LARGE, LARGE - 10, LARGE - 10) ==
                first.opaque);
    cache.GetExact("arrow", 40, 40, 38, 20);
    cache.EndFrame();
    EXPECT_EQ(cache.GetExact("pizza", LARGE, LARGE, LARGE - 10, LARGE - 10).texture, first.texture);
    EXPECT_EQ(cache.CachedTextureCount(), 1u);  // still no raster made again; the arrow's kept
    // A frame that does not draw it lets it go; small pictures stay.
    cache.StartFrame();
    cache.GetExact("arrow", 40, 40, 38, 20);
    cache.EndFrame();
    EXPECT_EQ(cache.StretchedBytes(), size_t{38} * 20 * 4);  // the arrow's copy alone
    EXPECT_EQ(cache.CachedTextureCount(), 1u);
    // Drawn again, it is made again.
    EXPECT_EQ(TextureWidth(cache.GetExact("pizza", LARGE, LARGE, LARGE - 10, LARGE - 10).texture),
              LARGE - 10);
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<uint32_t> expected;
    };
    // Each malformed byte gives one U+FFFD and decoding goes on with the next byte, so a cut-off
    // pair gives two. The overlong pair would otherwise decode to '/', and the surrogate to
    // U+D800. In these literals a hex escape runs on while hex digits follow, so the character
    // after one must not be a hex digit.
    const Case cases[] = {
        {"ascii", "Ab", {'A', 'b'}},
        {"two bytes", "\xc3\xa9", {0xe9}},
        {"three bytes", "\xe2\x82\xac", {0x20ac}},
        {"four bytes", "\xf0\x9f\x8d\x95", {0x1f355}},
        {"truncated", "a\xe2\x82", {'a', 0xfffd, 0xfffd}},
        {"stray continuation", "\x80z", {0xfffd, 'z'}},
        {"overlong", "\xc0\xaf", {0xfffd, 0xfffd}},
        {"surrogate", "\xed\xa0\x80", {0xfffd, 0xfffd, 0xfffd}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::sdl::DecodeUtf8(c.text), c.expected) << c.what;
    }
}

class TextRendererTest : public ::testing::Test {
  protected:
    TextRendererTest() : target(200, 100), text(target.renderer(), SP_FALLBACK_FONT) {}
    // Declared before `text`, which draws with this target's renderer: members are built in this
    // order and destroyed in reverse, so the renderer outlives its user.
    OffscreenTarget target;
    TextRenderer text;
};

TEST_F(TextRendererTest, WrapsAtSpacesAndKeepsLongWordsWhole) {
    auto [oneWidth, oneHeight] = text.Measure("pizza", "", 20, 0);
    auto [twoWidth, twoHeight] = text.Measure("pizza pizza", "", 20, 0);
    EXPECT_GT(oneWidth, 0);
    EXPECT_GT(twoWidth, 2 * oneWidth);  // the space counts between words
    EXPECT_FLOAT_EQ(twoHeight, oneHeight);

    // Room for one word per line: two lines, each as wide as one word.
    auto [wrappedWidth, wrappedHeight] = text.Measure("pizza pizza", "", 20, oneWidth + 5);
    EXPECT_FLOAT_EQ(wrappedWidth, oneWidth);
    EXPECT_GT(wrappedHeight, oneHeight * 1.5f);

    // A word wider than the box is not split.
    auto [longWidth, longHeight] = text.Measure("pizzapizza", "", 20, oneWidth);
    EXPECT_GT(longWidth, oneWidth);
    EXPECT_FLOAT_EQ(longHeight, oneHeight);

    // A width of 0 means no wrapping, so the second line here comes from the newline alone. It
    // must measure the same height as the wrapped pair.
    auto [breakWidth, breakHeight] = text.Measure("pizza\npizza", "", 20, 0);
    EXPECT_FLOAT_EQ(breakWidth, oneWidth);
    EXPECT_FLOAT_EQ(breakHeight, wrappedHeight);
}

TEST_F(TextRendererTest, GlyphsAreRenderedOncePerSizeWhateverTheColour) {
    TextRenderer::Layout box{0, 0, 200, 100};
    text.Draw({{"abc", 255, 0, 0, 255}}, "", 16, box, 1);
    size_t glyphs = text.CachedGlyphCount();
    EXPECT_EQ(glyphs, 3u);
    // The same three letters in another order, in two runs with other colours and alphas. Nothing
    // new is rendered, so colour must be applied when drawing and not be part of the cache key.
    text.Draw({{"cab", 0, 0, 255, 255}, {"ba", 0, 255, 0, 128}}, "", 16, box, 0.5f);
    EXPECT_EQ(text.CachedGlyphCount(), glyphs);
    text.Draw({{"abc"}}, "", 24, box, 1);
    EXPECT_EQ(text.CachedGlyphCount(), glyphs + 3);
}

TEST_F(TextRendererTest, AFontThatWillNotOpenFallsBackWithOneError) {
    platform::Log::Capture log;
    auto [w1, h1] = text.Measure("pizza", "/no/such/font.ttf", 20, 0);
    // Another size of the same font: the failed open is remembered by path, so this call logs
    // nothing more.
    auto [w2, h2] = text.Measure("pizza", "/no/such/font.ttf", 24, 0);
    auto [fallbackWidth, fallbackHeight] = text.Measure("pizza", "", 20, 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "/no/such/font.ttf"));
    EXPECT_FLOAT_EQ(w1, fallbackWidth);
    // The fallback keeps the size that was asked for, so 24 measures wider than 20.
    EXPECT_GT(w2, w1);
}

}  // namespace
