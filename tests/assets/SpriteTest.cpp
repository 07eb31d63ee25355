// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every sprite the game names exists, uses only what SDL2_image's SVG
// rasteriser draws, and rasterises to a picture that fits its frame.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "toppings/Toppings.h"

namespace {

// SP_ASSETS_DIR comes from the build. A sprite's file is this folder, its name and ".svg", so the
// names in the lists below carry no extension.
const std::string kSprites = std::string(SP_ASSETS_DIR) + "/sprites/";

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rasterised as the desktop backend does; width or height 0 keeps the aspect.
SurfacePtr Rasterise(const std::string& name, int w, int h) {
    // Stays null when the file cannot be opened, drawn or converted. Callers have to check the
    // result before they read pixels.
    SDL_Surface* raw = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile((kSprites + name + ".svg").c_str(), "rb")) {
        SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, w, h);
        // The loader leaves the stream open, so it is closed here whether or not the picture
        // loaded.
        SDL_RWclose(rw);
        if (loaded) {
            // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, which
            // is the order Pixel reads. The loaded surface is a separate one and is freed at once.
            raw = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    return SurfacePtr(raw, SDL_FreeSurface);
}

// Needs a surface from Rasterise and a point inside it; nothing is checked here. Rows are pitch
// bytes apart, which may be more than four times the width: with a pitch of 160, the pixel at x 2,
// y 1 starts at byte 160 + 8 = 168.
SDL_Color Pixel(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

// A file that is missing gives an empty string and no error, so the caller has to test for that.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Called for the test parameters and again by the neighbours test. The catalogue is static and is
// not initialised again while Toppings::toppings points to it.
std::vector<std::string> CatalogueSprites() {
    static Toppings catalogue;
    if (Toppings::toppings != &catalogue)
        catalogue.Initialize();
    std::vector<std::string> names;
    for (const ToppingInfo& t : catalogue.GetAll())
        names.push_back(t.sprite);
    return names;
}

// The sprites the view templates show besides the toppings.
const std::vector<std::string> kTemplateSprites{"slice9x9_0",
                                                "slice9x9_1",
                                                "slice9x9_2",
                                                "slice9x9_3",
                                                "slice9x9_4",
                                                "slice9x9_5",
                                                "slice9x9_6",
                                                "slice9x9_7",
                                                "slice9x9_8",
                                                "slice4x4_0",
                                                "slice4x4_1",
                                                "slice4x4_2",
                                                "slice4x4_3",
                                                "tile_normal",
                                                "tile_selected",
                                                "tile_highlight",
                                                "tile_conflict",
                                                "tray",
                                                "tray_complete",
                                                "tray_drop",
                                                "tray_overlay",
                                                "tray_selected",
                                                "star_platinum",
                                                "star_gold",
                                                "star_silver",
                                                "star_bronze",
                                                "star_empty",
                                                "coin",
                                                "icon_back",
                                                "icon_settings",
                                                "icon_clear",
                                                "icon_arrow_left",
                                                "icon_arrow_right",
                                                "icon_arrow_left_off",
                                                "icon_arrow_right_off",
                                                "icon_like",
                                                "icon_dislike",
                                                "icon_tick",
                                                "bg_menu_small",
                                                "bg_menu_large",
                                                "bg_game_small",
                                                "bg_game_large",
                                                "logo",
                                                "tutorial_1",
                                                "tutorial_2",
                                                "tutorial_3",
                                                "tutorial_4",
                                                "tutorial_5",
                                                "tutorial_6",
                                                "app_icon"};

// The names become test names, so a template sprite must not repeat one of the catalogue's:
// googletest refuses to run with duplicates.
std::vector<std::string> AllSprites() {
    std::vector<std::string> all = CatalogueSprites();
    all.insert(all.end(), kTemplateSprites.begin(), kTemplateSprites.end());
    return all;
}

class EverySprite : public testing::TestWithParam<std::string> {};

// A plain text search, so a listed word counts wherever it stands in the file, even inside an XML
// comment.
TEST_P(EverySprite, UsesOnlyWhatTheRasteriserDraws) {
    const std::string text = ReadFile(kSprites + GetParam() + ".svg");
    // Stops here on a missing file. Its empty text contains none of the unsupported elements and
    // would pass every search below.
    ASSERT_FALSE(text.empty()) << "missing " << GetParam() << ".svg";
    // nanosvg skips these silently: the sprite would lose parts without a warning.
    for (const char* unsupported :
         {"<text", "<filter", "filter=", "<mask", "mask=", "<clipPath", "clip-path", "<style",
          "style=", "<use", "<image", "<pattern", "<symbol", "<marker"}) {
        EXPECT_EQ(text.find(unsupported), std::string::npos) << unsupported;
    }
}

TEST_P(EverySprite, RasterisesAtPhoneAndTabletSizes) {
    // Two sizes, because fine parts that show at 128 pixels can fade to almost nothing at 40.
    for (int size : {40, 128}) {
        const SurfacePtr s = Rasterise(GetParam(), size, 0);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_NEAR(s->w, size, 1);  // the rasteriser rounds the scaled width up
        int visible = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                visible += Pixel(s.get(), x, y).a > 16;
        // At least 2 % of the picture must be visible. A square sprite 40 pixels wide has 1600
        // pixels and needs more than 32 of them with an alpha above 16.
        EXPECT_GT(visible, s->w * s->h / 50) << "nearly empty at " << size << " px";
    }
}

// The sprite's name serves as the test's name, so that a failure names its picture. Googletest
// accepts only letters, digits and underscores there, which limits how sprites may be named.
INSTANTIATE_TEST_SUITE_P(Assets, EverySprite, testing::ValuesIn(AllSprites()),
                         [](const auto& p) { return p.param; });

// Takes the catalogue's sprites only. Backgrounds, tiles and slices may fill their frame, so the
// cut-out rule does not apply to them.
class EveryTopping : public testing::TestWithParam<std::string> {};

// A topping is a cut-out: it sits on the pizza with the cheese around it,
// and nothing of it (outline or shadow) runs off the frame.
TEST_P(EveryTopping, IsACutOutThatFitsItsFrame) {
    // The loops below run from 0 to 127 both ways and count on a picture of 128 by 128 pixels.
    const SurfacePtr s = Rasterise(GetParam(), 128, 128);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    // Counts pixels on all four sides with an alpha above 64, about a quarter opaque; a fainter
    // trace at the edge is let through. The corners are counted twice, which does not matter as
    // the sum must be 0.
    int edge = 0;
    for (int i = 0; i < 128; ++i) {
        edge += Pixel(s.get(), i, 0).a > 64;
        edge += Pixel(s.get(), i, 127).a > 64;
        edge += Pixel(s.get(), 0, i).a > 64;
        edge += Pixel(s.get(), 127, i).a > 64;
    }
    EXPECT_EQ(edge, 0) << "pixels on the frame's edge";
    int transparent = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            transparent += Pixel(s.get(), x, y).a < 16;
    // More than a fifth of the frame must be clear, here more than 3276 of 16384 pixels. A picture
    // with a filled background fails.
    EXPECT_GT(transparent, 128 * 128 / 5);
}

INSTANTIATE_TEST_SUITE_P(Assets, EveryTopping, testing::ValuesIn(CatalogueSprites()),
                         [](const auto& p) { return p.param; });

// Whether one is the golden version of the other ("goldenOlive" of "blackOlive").
bool Golden(std::string a, std::string b) {
    // Swaps the names if needed, so that from here on the golden one is in a and the order of the
    // arguments does not matter.
    if (a.rfind("golden", 0) != 0)
        std::swap(a, b);
    // Still no golden name in a after the swap: neither of the two is golden.
    if (a.rfind("golden", 0) != 0)
        return false;
    // Drops the six letters of "golden" and lowers the next one: "goldenOlive" becomes "Olive" and
    // then "olive".
    std::string base = a.substr(6);
    base[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(base[0])));
    // Usually the rest is the counterpart's name as it stands. The three pairs listed here are
    // those whose plain topping has a longer or different name. A new golden topping of that kind
    // must be added, or it is held to the stricter rule for neighbours.
    return base == b || (base == "olive" && b == "blackOlive") ||
           (base == "cheese" && b == "smokedCheese") || (base == "shrimp" && b == "prawn");
}

// At board size, two toppings that may share a board must differ in shape
// or, where their outlines are alike (round slices, say), in lightness: the
// two things a colour-blind player still tells apart at a glance. The golden
// toppings keep their counterpart's shape on purpose: their gold must stand
// out in lightness or on the blue-yellow axis, and they carry glints.
TEST(ToppingSprites, NeighboursDifferInShapeOrLightness) {
    // The looks are stored in the same order as these names, so one index serves both lists.
    const std::vector<std::string> names = CatalogueSprites();
    constexpr int kSize = 40;
    // The mask holds one flag per pixel, row after row. The two numbers are sums while the pixels
    // are read and become averages over the opaque pixels afterwards.
    struct Look {
        std::vector<bool> mask;
        double lightness = 0;
        double yellowness = 0;  // the blue-yellow axis, which red-green colour blindness keeps
    };
    std::vector<Look> looks;
    for (const std::string& n : names) {
        const SurfacePtr s = Rasterise(n, kSize, kSize);
        ASSERT_NE(s, nullptr) << n;
        Look look{std::vector<bool>(kSize * kSize), 0, 0};
        int opaque = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const SDL_Color p = Pixel(s.get(), x, y);
                // Pixels that are half transparent or fainter, such as soft shadows and smoothed
                // edges, count neither for the outline nor for the colour.
                if (p.a <= 128)
                    continue;
                look.mask[y * kSize + x] = true;
                // The weights add up to 1 and follow the eye, which sees green as brightest: white
                // gives 1, black 0 and pure green 0.587.
                look.lightness += (0.299 * p.r + 0.587 * p.g + 0.114 * p.b) / 255.0;
                // Runs from -1 for pure blue to 1 for pure yellow; any grey gives 0. Red and green
                // enter only as their mean, so a shift between those two does not change it.
                look.yellowness += ((p.r + p.g) / 2.0 - p.b) / 255.0;
                ++opaque;
            }
        }
        // A sprite without opaque pixels would divide by zero; with 1 in its place the averages
        // stay 0.
        look.lightness /= std::max(opaque, 1);
        look.yellowness /= std::max(opaque, 1);
        looks.push_back(std::move(look));
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // Starts behind i, so each pair is compared once and no topping with itself.
        for (size_t j = i + 1; j < names.size(); ++j) {
            int both = 0, either = 0;
            for (size_t k = 0; k < looks[i].mask.size(); ++k) {
                both += looks[i].mask[k] && looks[j].mask[k];
                either += looks[i].mask[k] || looks[j].mask[k];
            }
            // Shared pixels over pixels covered by either. With 600 shared of 800 the overlap is
            // 0.75 and the shapes differ enough; 640 of 800 is exactly 0.8, and then lightness has
            // to decide. Two empty masks count as the same shape.
            const double overlap = either ? static_cast<double>(both) / either : 1.0;
            const double lighter = std::abs(looks[i].lightness - looks[j].lightness);
            if (Golden(names[i], names[j])) {
                const double yellower = std::abs(looks[i].yellowness - looks[j].yellowness);
                EXPECT_TRUE(lighter > 0.12 || yellower > 0.2)
                    << names[i] << " does not stand out from " << names[j];
                // A golden pair skips the rule below, which would fail it for its shared outline
                // when only its yellowness sets it apart.
                continue;
            }
            EXPECT_TRUE(overlap < 0.8 || lighter > 0.12)
                << names[i] << " and " << names[j] << ": outlines overlap " << overlap
                << ", lightness differs by " << lighter;
        }
    }
}

// The box slices are laid out side by side with the board view's paddings;
// each one's frame must match its box, and the pizza must run on across
// every seam.
TEST(BoardSlices, FramesMatchTheBoxesAndThePizzaJoins) {
    // Widths go by column and heights by row, in pixels. Both lists must have the same length,
    // since n is taken from the widths and used for both.
    struct Board {
        std::string prefix;
        std::vector<int> widths, heights;
    };
    for (const Board& b : {Board{"slice9x9_", {159, 141, 159}, {159, 145, 159}},
                           Board{"slice4x4_", {159, 141}, {159, 145}}}) {
        const int n = static_cast<int>(b.widths.size());
        std::vector<SurfacePtr> slices;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // Slices are numbered row by row: row 1, column 2 of the board with three columns
                // is 1 * 3 + 2, "slice9x9_5".
                const std::string name = b.prefix + std::to_string(i * n + j);
                // Only the width is given, so the height follows from the drawing's own aspect.
                // Asking for both would hide a slice with the wrong proportions from the check
                // below.
                slices.push_back(Rasterise(name, b.widths[j], 0));
                ASSERT_NE(slices.back(), nullptr) << name;
                EXPECT_EQ(slices.back()->h, b.heights[i]) << name << " has the wrong aspect";
            }
        }
        auto at = [&](int i, int j) { return slices[static_cast<size_t>(i * n + j)].get(); };
        // Sums the differences of all four channels, from 0 for equal pixels to 1020 for opaque
        // white beside transparent black.
        auto diff = [](SDL_Color p, SDL_Color q) {
            return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) +
                   std::abs(p.a - q.a);
        };
        // Seams between columns: the last pixel column of each slice against the first one of its
        // right neighbour. Both have the same height if the check above held.
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j + 1 < n; ++j) {
                const SDL_Surface *l = at(i, j), *r = at(i, j + 1);
                long total = 0;
                for (int y = 0; y < l->h; ++y)
                    total += diff(Pixel(l, l->w - 1, y), Pixel(r, 0, y));
                // The mean difference per pixel of the seam, cut to a whole number. Over 145 rows
                // a total of 5799 gives 39 and passes, while 5800 gives 40 and fails. Single
                // pixels may differ more, as long as the seam as a whole joins.
                EXPECT_LT(total / l->h, 40) << b.prefix << " seam right of box " << i << "," << j;
            }
        }
        // The same for seams between rows: the bottom pixel row of each slice against the top one
        // of the slice below it.
        for (int i = 0; i + 1 < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const SDL_Surface *t = at(i, j), *u = at(i + 1, j);
                long total = 0;
                for (int x = 0; x < t->w; ++x)
                    total += diff(Pixel(t, x, t->h - 1), Pixel(u, x, 0));
                EXPECT_LT(total / t->w, 40) << b.prefix << " seam below box " << i << "," << j;
            }
        }
    }
}

}  // namespace
