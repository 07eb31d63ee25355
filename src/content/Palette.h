// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Math.h"
#include "widgets/ButtonColorInfo.h"

// The warm pizzeria palette the art of assets/ is drawn in; every template
// takes its colours from here. The colours of grounds and of the texts on
// them come in two themes, the daylight one and the evening one (dark table,
// dark panels, light text); the names below always stand for the theme the
// templates are being built in, so a template reads the same in both.
namespace content::Palette {

constexpr engine::Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

// What changes between the themes.
struct Theme {
    engine::Color ink;         // text on a panel or the table
    engine::Color inkSoft;     // secondary text there
    engine::Color cream;       // panels, cards and tags
    engine::Color dough;       // the table under the menu screens
    engine::Color crustDark;   // an accent text on a panel (ranks)
    engine::Color tomatoDark;  // a warning text on a panel
    engine::Color pill;        // the see-through tag of the coin balance
    engine::Color frame;       // the frame round a picture on a card
    engine::Color art;         // the tint of the background art
    engine::Color plate;       // the inner plate of the result card
    engine::Color title;       // a screen's title on the table
    // The dough buttons (rows of a list) and the cream ones: face, rim and
    // shadow.
    engine::Color doughFace, doughRim, doughShadow;
    engine::Color creamRim, creamShadow;
};

constexpr Theme LIGHT{
    .ink = Hex(0x3a2214),
    .inkSoft = Hex(0x6b4a33),
    .cream = Hex(0xfff3d6),
    .dough = Hex(0xf6dcc0),
    .crustDark = Hex(0x9c5a22),
    .tomatoDark = Hex(0xa32421),
    .pill = Hex(0xfff3d6, 0.92f),
    .frame = engine::Color::White(),
    .art = engine::Color::White(),
    .plate = {0.96f, 0.88f, 0.72f, 1},
    .title = Hex(0xe53935),
    .doughFace = Hex(0xf4d3a6),
    .doughRim = Hex(0xfbe8cc),
    .doughShadow = Hex(0xd9893b),
    .creamRim = engine::Color::White(),
    .creamShadow = Hex(0xd9893b),
};

// The evening: the same browns, turned down; the texts the cream of the day's
// panels.
constexpr Theme DARK{
    .ink = Hex(0xfff0d8),
    .inkSoft = Hex(0xe6d0b4),
    .cream = Hex(0x3d2b1f),
    .dough = Hex(0x2a1c13),
    .crustDark = Hex(0xf2a65a),
    .tomatoDark = Hex(0xff8a78),
    .pill = Hex(0x3d2b1f, 0.92f),
    .frame = Hex(0x6b4a33),
    .art = Hex(0x544538),
    .plate = Hex(0x4a3526),
    .title = Hex(0xff8a78),
    .doughFace = Hex(0x5a3f2c),
    .doughRim = Hex(0x7a5840),
    .doughShadow = Hex(0x1c120b),
    .creamRim = Hex(0x5a4434),
    .creamShadow = Hex(0x1c120b),
};

// The theme templates are built in now. Set by Use before the templates are
// made (at start and when the player changes the theme); constant from then
// on while the game runs.
inline Theme active = LIGHT;
inline void Use(bool dark) {
    active = dark ? DARK : LIGHT;
}
inline bool dark() {
    return active.ink == DARK.ink;
}

// The outline brown of the sprites, for text on light ground; the light
// text of the evening.
inline const engine::Color& INK = active.ink;
inline const engine::Color& INK_SOFT = active.inkSoft;
inline const engine::Color& CREAM = active.cream;
inline const engine::Color& DOUGH = active.dough;
inline const engine::Color& CRUST_DARK = active.crustDark;
inline const engine::Color& TOMATO_DARK = active.tomatoDark;
inline const engine::Color& PILL = active.pill;
inline const engine::Color& FRAME = active.frame;
inline const engine::Color& ART_TINT = active.art;
inline const engine::Color& TITLE = active.title;

// The same in both themes: the faces of the buttons and the toppings' own
// colours.
constexpr engine::Color CRUST = Hex(0xd9893b);
constexpr engine::Color TOMATO = Hex(0xe53935);
constexpr engine::Color CHEESE = Hex(0xffb300);
constexpr engine::Color CHEESE_DARK = Hex(0xc27a00);
constexpr engine::Color BASIL = Hex(0x43a047);
constexpr engine::Color BASIL_DARK = Hex(0x2b6e2f);
constexpr engine::Color WHITE = engine::Color::White();
// Dark text on a bright button face, and light text on the dark wood of the
// toppings' board, whichever the theme.
constexpr engine::Color BUTTON_INK = LIGHT.ink;
constexpr engine::Color ON_DARK = LIGHT.cream;

// The colours of the confetti shower.
constexpr engine::Color CONFETTI[] = {Hex(0xE53935), Hex(0xFFB300), Hex(0x43A047), Hex(0xFB8C00),
                                      Hex(0xFFF3D6), Hex(0x8E3BB8), Hex(0x2F8FE0), Hex(0xF06292)};

// Press button schemes: face, rim highlight, shadow.
inline ButtonColorInfo TomatoButton() {
    return {"tomato", TOMATO, Hex(0xff7b6b), Hex(0xa32421)};
}
inline ButtonColorInfo BasilButton() {
    return {"basil", BASIL, Hex(0x7fcf73), BASIL_DARK};
}
inline ButtonColorInfo CheeseButton() {
    return {"cheese", CHEESE, Hex(0xffd866), CHEESE_DARK};
}
inline ButtonColorInfo CreamButton() {
    return {"cream", CREAM, active.creamRim, active.creamShadow};
}

}  // namespace content::Palette
