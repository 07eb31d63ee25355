// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the game reads against what lies behind it: 4.5:1, or 3:1
// for large text (24 units and up; every text is in the game's bold font).
// Checked over the palette's pairs the templates use, and over what each
// screen and popup of the screenshot set really draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "Scenarios.h"
#include "content/Palette.h"
#include "content/PlayLayout.h"
#include "content/PressButtonTemplate.h"
#include "engine/core/Scene.h"
#include "testing/GameHarness.h"
#include "widgets/Contrast.h"
#include "widgets/PressButton.h"

namespace {

namespace P = content::Palette;
using engine::Color;

TEST(ContrastRatio, MatchesTheWcagValues) {
    const struct {
        Color a, b;
        float ratio;
    } cases[] = {
        {Color::Black(), Color::White(), 21},
        {Color::White(), Color::Black(), 21},  // either way round
        {P::Hex(0x777777), Color::White(), 4.48f},
        {P::Hex(0x767676), Color::White(), 4.54f},  // the lightest grey that passes
        {P::Hex(0xff0000), Color::White(), 4.00f},
        {P::Hex(0x00ff00), Color::Black(), 15.30f},
        {P::Hex(0x123456), P::Hex(0x123456), 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(contrast::Ratio(c.a, c.b), c.ratio, 0.01f);
    }
    EXPECT_EQ(contrast::Over(Color{1, 1, 1, 0.5f}, Color::Black()), (Color{0.5f, 0.5f, 0.5f, 1}));
}

// Each check below runs in the daylight theme and in the evening one: the
// templates are built in the theme chosen here.
class InTheme : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override { P::Use(GetParam()); }
    void TearDown() override { P::Use(false); }
};
INSTANTIATE_TEST_SUITE_P(Themes, InTheme, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& theme) {
                             return theme.param ? "Evening" : "Daylight";
                         });

// The text and ground colours the templates pair, at the smallest size
// each pair is used in.
TEST_P(InTheme, EveryPaletteTextPairReads) {
    const struct {
        const char* where;
        Color text, ground;
        float size;
    } pairs[] = {
        {"caption on a tomato button", content::CaptionInk(P::TOMATO, 28), P::TOMATO, 28},
        {"caption on a basil button", content::CaptionInk(P::BASIL, 24), P::BASIL, 24},
        {"caption on a cheese button", content::CaptionInk(P::CHEESE, 24), P::CHEESE, 24},
        {"caption on a crust button", content::CaptionInk(P::CRUST, 24), P::CRUST, 24},
        {"caption on a cream button", content::CaptionInk(P::CREAM, 24), P::CREAM, 24},
        {"caption on a dough button", content::CaptionInk(P::active.doughFace, 24),
         P::active.doughFace, 24},
        {"caption on an onion button", content::CaptionInk(P::Hex(0x8e3bb8), 32), P::Hex(0x8e3bb8),
         32},
        {"popup title on its card", P::TOMATO, P::CREAM, 34},
        {"message on a card", P::INK, P::CREAM, 17},
        {"version on a card", P::INK_SOFT, P::CREAM, 18},
        {"backup status on a card", P::TOMATO_DARK, P::CREAM, 19},
        {"best-time rank on a card", P::CRUST_DARK, P::CREAM, 28},
        {"coin amount on a cream tag", P::INK, P::CREAM, 17},
        {"hint caption", play_layout::INK, P::CHEESE, 23},
        {"hint caption without the coins", play_layout::INK, PressButton::unavailableFace, 23},
        {"win banner", play_layout::CREAM, play_layout::BASIL, 28},
        {"new-best banner", play_layout::CREAM, play_layout::TOMATO, 28},
        {"double the reward", play_layout::CREAM, play_layout::BASIL, 31},
        {"claim the reward", play_layout::INK, play_layout::CRUST, 26},
        {"caption on a comfort row", P::INK, P::active.doughFace, 25},
        {"result line on its plate", P::INK, P::active.plate, 22},
        {"result grade on its plate", P::INK_SOFT, P::active.plate, 17},
        {"coin balance on its tag", P::INK, contrast::Over(P::PILL, P::DOUGH), 28},
        {"toppings' name on their board", P::ON_DARK, P::Hex(0x3f2819), 20},
    };
    for (const auto& p : pairs) {
        EXPECT_GE(contrast::Ratio(p.text, p.ground), contrast::Required(p.size))
            << p.where << ": " << contrast::Ratio(p.text, p.ground) << ":1";
    }
}

TEST(UnavailableLook, IsClearlyApartFromEveryFace) {
    // Grey, not a shade of the button it stands for: far from each face in
    // lightness or in colour.
    for (Color face : {P::CRUST, P::CHEESE, P::BASIL, P::TOMATO, play_layout::CRUST}) {
        const Color d = face + PressButton::unavailableFace * -1;
        EXPECT_GT(std::abs(d.r) + std::abs(d.g) + std::abs(d.b), 0.35f);
    }
    const Color g = PressButton::unavailableFace;
    EXPECT_LT(std::max({g.r, g.g, g.b}) - std::min({g.r, g.g, g.b}), 0.1f) << "grey";
}

// --- what each screen and popup draws

// Pictures that texts stand on, each with the colour of the picture under
// its texts (from its SVG, the worst case) and how opaque that is: a
// see-through picture is blended over what lies under it. A name ending in
// '_' stands for every picture it begins.
struct PictureGround {
    const char* sprite;
    Color ground;
    const char* why;
};
const PictureGround PICTURES[] = {
    {"sprites/digit_badge", P::Hex(0x2b1d12), "a dark disc drawn for the cream digits"},
    {"sprites/bg_menu_small", P::DOUGH, "plain dough, darkest in the lower corner"},
    {"sprites/bg_menu_large", P::DOUGH, "plain dough, darkest in the lower corner"},
    {"sprites/bg_game_small", P::Hex(0x9c6434), "the wooden table's planks"},
    {"sprites/bg_game_large", P::Hex(0x9c6434), "the wooden table's planks"},
    // The marks' digits: a tile's see-through fill over the pizza's cheese.
    {"sprites/slice9x9_", P::Hex(0xf3c46e), "the cheese, at its darkest"},
    {"sprites/slice4x4_", P::Hex(0xf3c46e), "the cheese, at its darkest"},
    {"sprites/tile_normal", P::Hex(0xfff6e0, 0.3f), "a light wash"},
    {"sprites/tile_highlight", P::Hex(0xa9dcff, 0.6f), "a light blue wash"},
    {"sprites/tile_selected", P::Hex(0xffffff, 0.6f), "a white wash"},
    {"sprites/tile_same", P::Hex(0xffc93c, 0.55f), "a cheese-yellow wash"},
    {"sprites/tile_conflict", P::Hex(0xff4d3d, 0.25f), "a light red wash"},
};

const PictureGround* KnownPicture(const std::string& sprite) {
    for (const PictureGround& g : PICTURES) {
        const std::string name = g.sprite;
        if (name.ends_with('_') ? sprite.starts_with(name) : sprite == name) {
            return &g;
        }
    }
    return nullptr;
}

// Caught in the middle of a motion, their texts half faded in on purpose.
const char* const MID_MOTION[] = {"home-entrance"};

bool InTriangle(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                float& u, float& v, float& w) {
    const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    if (std::abs(d) < 1e-6f) {
        return false;
    }
    u = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / d;
    v = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
    w = 1 - u - v;
    return u >= 0 && v >= 0 && w >= 0;
}

Color Of(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// The colour command `i` paints at p, if it paints there at all.
struct Paint {
    Color color;
    std::string sprite;  // a picture, not a solid colour
};
std::optional<Paint> PaintAt(const engine::DrawCommand& command, engine::Vector2 p) {
    if (const auto* quad = std::get_if<engine::DrawQuad>(&command)) {
        engine::Vector2 lo = quad->corners[0], hi = quad->corners[0];
        for (const engine::Vector2& c : quad->corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        if (quad->color.a <= 0 || !engine::Rect::MinMax(lo, hi).Contains(p)) {
            return std::nullopt;
        }
        return Paint{quad->color, quad->sprite};
    }
    if (const auto* mesh = std::get_if<engine::DrawMesh>(&command)) {
        std::optional<Paint> last;
        for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
            const engine::MeshVertex& a = mesh->vertices[mesh->indices[t]];
            const engine::MeshVertex& b = mesh->vertices[mesh->indices[t + 1]];
            const engine::MeshVertex& c = mesh->vertices[mesh->indices[t + 2]];
            float u = 0, v = 0, w = 0;
            if (InTriangle(p, a.position, b.position, c.position, u, v, w)) {
                const Color color = Of(a.color) * u + Of(b.color) * v + Of(c.color) * w;
                if (color.a > 0) {
                    last = Paint{color, ""};
                }
            }
        }
        return last;
    }
    return std::nullopt;
}

// What lies behind the text drawn by command `at`, at the middle of its
// rectangle: the solid colours under it blended down to the first opaque
// one, or the ground of the picture it stands on. Empty for a picture not
// in PICTURES, with its name in `picture`.
std::optional<Color> GroundOf(const engine::DrawList& list, size_t at, std::string& picture) {
    const auto& text = std::get<engine::DrawText>(list[at]);
    const engine::Vector2 p = text.rect.center();
    std::vector<Color> layers;      // from the front backwards
    Color ground = Color::Black();  // the screenshots' clear colour
    for (size_t i = at; i-- > 0;) {
        std::optional<Paint> paint = PaintAt(list[i], p);
        if (!paint) {
            continue;
        }
        if (!paint->sprite.empty()) {
            const PictureGround* known = KnownPicture(paint->sprite);
            if (known == nullptr) {
                picture = paint->sprite;
                return std::nullopt;
            }
            // The picture's tint (the evening's dimming) and its alpha.
            paint->color = known->ground * paint->color;
        }
        if (paint->color.a >= 0.999f) {
            ground = paint->color;
            break;
        }
        layers.push_back(paint->color);
    }
    for (size_t i = layers.size(); i-- > 0;) {
        ground = contrast::Over(layers[i], ground);
    }
    return ground;
}

std::string Hex(Color c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", static_cast<int>(c.r * 255 + 0.5f),
                  static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f));
    return out;
}

// One line per text of the frame that does not read.
std::string Faults(const engine::DrawList& list) {
    std::string faults;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto* text = std::get_if<engine::DrawText>(&list[i]);
        if (text == nullptr || text->text.empty() || text->rect.width <= 0) {
            continue;
        }
        const engine::Vector2 middle = text->rect.center();
        if (!engine::Rect{0, 0, 540, 960}.Contains(middle) ||
            (text->clip.enabled && !text->clip.rect.Contains(middle))) {
            continue;  // scrolled out of sight
        }
        std::string picture;
        const std::optional<Color> ground = GroundOf(list, i, picture);
        if (!ground) {
            faults += "'" + text->text + "' stands on the picture " + picture +
                      ", which has no known ground\n";
            continue;
        }
        for (const engine::TextSpan& span : text->spans) {
            if (span.color.a <= 0 || span.text.find_first_not_of(" \n") == std::string::npos) {
                continue;
            }
            // The phone's window is the reference size: pixels are units.
            const Color seen = contrast::Over(span.color, *ground);
            const float ratio = contrast::Ratio(seen, *ground);
            if (ratio < contrast::Required(text->fontSize)) {
                char line[256];
                std::snprintf(line, sizeof line, "'%s' (%.0f) %s on %s: %.2f:1\n",
                              span.text.c_str(), text->fontSize, Hex(seen).c_str(),
                              Hex(*ground).c_str(), ratio);
                faults += line;
            }
        }
    }
    return faults;
}

TEST_P(InTheme, EveryTextOfTheScreenshotSetReads) {
    for (const Scenario& scenario : Scenarios()) {
        if (std::find(std::begin(MID_MOTION), std::end(MID_MOTION), scenario.name) !=
            std::end(MID_MOTION)) {
            continue;
        }
        GameHarness::Options options;
        options.firstScreen = scenario.firstScreen;
        options.appearance.dark = GetParam();  // the theme on Auto follows it
        GameHarness game(options);
        game.Start();
        scenario.prepare(game);
        EXPECT_EQ(Faults(game.driver.scene().BuildDrawList()), "") << scenario.name;
    }
}

}  // namespace
