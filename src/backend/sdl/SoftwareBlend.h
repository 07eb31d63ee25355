// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include <SDL_pixels.h>
#include <SDL_rect.h>

struct SDL_Surface;

namespace engine::sdl {

// A picture's blend onto the software renderer's target, done by the game
// to the very pixel SDL 2.26 would draw, but several times faster. SDL
// blends a picture with an alpha channel at a colour or alpha mod below
// 255 one pixel at a time through its generic blitter (56 ms for a
// background fading in at 1536 x 2048); these loops run over whole rows
// and vectorise.
//
// The two formulas, as SDL's blitters have them (a: the picture's alpha,
// m: the mods, / rounds down):
//  - with a mod below 255 (its generic blitter): A = a * mA / 255, a
//    colour c * m / 255 * A / 255 + target * (255 - A) / 255, alpha
//    A + target * (255 - A) / 255;
//  - with none (its MMX blitter for per-pixel alpha): a = 0 keeps the
//    target, a = 255 copies the picture, any other (c * a >> 8) +
//    (target * (255 - a) >> 8), the alpha's c taken as 255.

// Rows of 32-bit pixels, alpha in the top byte.
struct PictureRows {
    const void* pixels = nullptr;
    int pitch = 0;  // bytes from one row to the next
    int width = 0, height = 0;
};

// Whether BlendPicture draws pixels of `format` onto `target` with `mod`
// as SDL's own blend would: the same 32-bit format on both sides, with
// alpha in the top byte, and for a draw without mods SDL's MMX blitter.
bool CanBlendInSoftware(uint32_t format, const SDL_Surface& target, SDL_Color mod);

// Blends `picture`, its top-left corner at `at` and at its own size, onto
// `target` within `clip` (SDL_BLENDMODE_BLEND, colour and alpha mod `mod`).
void BlendPicture(const PictureRows& picture, SDL_Point at, SDL_Color mod, const SDL_Rect& clip,
                  SDL_Surface& target);

// SDL's blend, with no mods, of a picture whose bytes lie in another order
// than the target's (its blitter for per-pixel alpha between two 32-bit
// formats): a = 0 keeps the target, 255 copies the picture, any other
// makes each colour t + ((c - t) * a >> 8), the shift rounding towards
// minus infinity, and the alpha a + (tA * (255 - a) >> 8). `picture` holds
// the picture's colours already in the target's order.
bool CanBlendFromOtherOrder(const SDL_Surface& target);
void BlendFromOtherOrder(const PictureRows& picture, SDL_Point at, const SDL_Rect& clip,
                         SDL_Surface& target);

// A translucent fill as DrawListRenderer has SDL blend it (copies of a
// strip of its colour without alpha, see BlendFill there): SDL's MMX
// blitter for a surface alpha makes each colour t + ((c - t) * alpha >> 8),
// the shift rounding towards minus infinity, and the alpha 255.
bool CanFillInSoftware(const SDL_Surface& target);
// Blends `colour` (its alpha taken as the fill's) over `area` of `target`,
// within `clip`.
void FillInSoftware(const SDL_Rect& area, SDL_Color colour, const SDL_Rect& clip,
                    SDL_Surface& target);

}  // namespace engine::sdl
