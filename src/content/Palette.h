// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Math.h"
#include "widgets/ButtonColorInfo.h"

// The warm pizzeria palette the art of assets/ is drawn in; every template
// takes its colours from here.
namespace content::Palette {

constexpr engine::Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

// The outline brown of the sprites, for text on light ground.
constexpr engine::Color INK = Hex(0x3a2214);
constexpr engine::Color INK_SOFT = Hex(0x6b4a33);
constexpr engine::Color CREAM = Hex(0xfff3d6);
constexpr engine::Color DOUGH = Hex(0xf6dcc0);
constexpr engine::Color CRUST = Hex(0xd9893b);
constexpr engine::Color CRUST_DARK = Hex(0x9c5a22);
constexpr engine::Color TOMATO = Hex(0xe53935);
constexpr engine::Color TOMATO_DARK = Hex(0xa32421);
constexpr engine::Color CHEESE = Hex(0xffb300);
constexpr engine::Color CHEESE_DARK = Hex(0xc27a00);
constexpr engine::Color BASIL = Hex(0x43a047);
constexpr engine::Color BASIL_DARK = Hex(0x2b6e2f);
constexpr engine::Color WHITE = engine::Color::White();

// The colours of the confetti shower.
constexpr engine::Color CONFETTI[] = {Hex(0xE53935), Hex(0xFFB300), Hex(0x43A047), Hex(0xFB8C00),
                                      Hex(0xFFF3D6), Hex(0x8E3BB8), Hex(0x2F8FE0), Hex(0xF06292)};

// Press button schemes: face, rim highlight, shadow.
inline ButtonColorInfo TomatoButton() {
    return {"tomato", TOMATO, Hex(0xff7b6b), TOMATO_DARK};
}
inline ButtonColorInfo BasilButton() {
    return {"basil", BASIL, Hex(0x7fcf73), BASIL_DARK};
}
inline ButtonColorInfo CheeseButton() {
    return {"cheese", CHEESE, Hex(0xffd866), CHEESE_DARK};
}
inline ButtonColorInfo CreamButton() {
    return {"cream", CREAM, WHITE, CRUST};
}

}  // namespace content::Palette
