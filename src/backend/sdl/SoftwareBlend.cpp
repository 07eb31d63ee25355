// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/SoftwareBlend.h"

#include <SDL.h>

namespace engine::sdl {

namespace {

// The rows take AVX2 where the processor has it, chosen as the program
// loads: its 32-bit multiplies make them several times faster than SSE2's.
#if defined(__x86_64__) && defined(__linux__)
#define SP_BLEND_ROW __attribute__((target_clones("avx2", "default")))
#else
#define SP_BLEND_ROW
#endif

// x / 255 for x up to 255 * 255, without a division.
inline uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// The same for the two 16-bit halves of x apart.
inline uint32_t Div255Pair(uint32_t x) {
    return ((x + 0x00010001U + ((x >> 8) & 0x00ff00ffU)) >> 8) & 0x00ff00ffU;
}

// SDL's generic blend with only an alpha mod: the colour mod of 255 is
// c * 255 / 255 = c. Bytes 0 and 2 are worked on together, then 1 and 3.
// Sums stay within a byte: c * A / 255 + t * (255 - A) / 255 <= 255.
SP_BLEND_ROW void BlendRowAlphaMod(const uint32_t* __restrict from, uint32_t* __restrict to,
                                   int count, uint32_t alphaMod) {
    for (int i = 0; i < count; ++i) {
        const uint32_t s = from[i];
        const uint32_t d = to[i];
        const uint32_t a = Div255((s >> 24) * alphaMod);
        const uint32_t keep = 255 - a;
        const uint32_t low =
            Div255Pair((s & 0x00ff00ffU) * a) + Div255Pair((d & 0x00ff00ffU) * keep);
        // The alpha byte blends as a colour of 255: 255 * A / 255 = A.
        const uint32_t high = Div255Pair((((s >> 8) & 0xffU) | 0x00ff0000U) * a) +
                              Div255Pair(((d >> 8) & 0x00ff00ffU) * keep);
        to[i] = low | high << 8;
    }
}

// SDL's generic blend with a colour mod, one byte at a time.
SP_BLEND_ROW void BlendRowColourMod(const uint32_t* __restrict from, uint32_t* __restrict to,
                                    int count, uint32_t mod0, uint32_t mod1, uint32_t mod2,
                                    uint32_t alphaMod) {
    for (int i = 0; i < count; ++i) {
        const uint32_t s = from[i];
        const uint32_t d = to[i];
        const uint32_t a = Div255((s >> 24) * alphaMod);
        const uint32_t keep = 255 - a;
        const uint32_t c0 = Div255(Div255((s & 0xffU) * mod0) * a) + Div255((d & 0xffU) * keep);
        const uint32_t c1 =
            Div255(Div255(((s >> 8) & 0xffU) * mod1) * a) + Div255(((d >> 8) & 0xffU) * keep);
        const uint32_t c2 =
            Div255(Div255(((s >> 16) & 0xffU) * mod2) * a) + Div255(((d >> 16) & 0xffU) * keep);
        const uint32_t alpha = a + Div255((d >> 24) * keep);
        to[i] = c0 | c1 << 8 | c2 << 16 | alpha << 24;
    }
}

// SDL's MMX blend of per-pixel alpha. Its sums stay within a byte too:
// (c * a >> 8) + (t * (255 - a) >> 8) <= 255 * 255 / 256.
SP_BLEND_ROW void BlendRowPixelAlpha(const uint32_t* __restrict from, uint32_t* __restrict to,
                                     int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t s = from[i];
        const uint32_t d = to[i];
        const uint32_t a = s >> 24;
        const uint32_t keep = 255 - a;
        const uint32_t low = (((s & 0x00ff00ffU) * a >> 8) & 0x00ff00ffU) +
                             (((d & 0x00ff00ffU) * keep >> 8) & 0x00ff00ffU);
        const uint32_t middle = (((s >> 8) & 0xffU) * a >> 8) + (((d >> 8) & 0xffU) * keep >> 8);
        const uint32_t alpha = (a * 255 >> 8) + ((d >> 24) * keep >> 8);
        const uint32_t blended = low | middle << 8 | alpha << 24;
        const uint32_t opaque = a == 255 ? s : blended;
        to[i] = a == 0 ? d : opaque;
    }
}

// SDL's blend of per-pixel alpha between two byte orders. The colours'
// differences are signed: >> on a negative int rounds towards minus
// infinity, as SDL's does.
SP_BLEND_ROW void BlendRowOtherOrder(const uint32_t* __restrict from, uint32_t* __restrict to,
                                     int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t s = from[i];
        const uint32_t d = to[i];
        const int a = static_cast<int>(s >> 24);
        const int t0 = static_cast<int>(d & 0xffU);
        const int t1 = static_cast<int>((d >> 8) & 0xffU);
        const int t2 = static_cast<int>((d >> 16) & 0xffU);
        const int tA = static_cast<int>(d >> 24);
        const auto c0 = static_cast<uint32_t>(t0 + (((static_cast<int>(s & 0xffU) - t0) * a) >> 8));
        const auto c1 =
            static_cast<uint32_t>(t1 + (((static_cast<int>((s >> 8) & 0xffU) - t1) * a) >> 8));
        const auto c2 =
            static_cast<uint32_t>(t2 + (((static_cast<int>((s >> 16) & 0xffU) - t2) * a) >> 8));
        const auto alpha = static_cast<uint32_t>(a + ((tA * (255 - a)) >> 8));
        const uint32_t blended = c0 | c1 << 8 | c2 << 16 | alpha << 24;
        const uint32_t opaque = a == 255 ? s : blended;
        to[i] = a == 0 ? d : opaque;
    }
}

// SDL's MMX blend of a colour at a surface alpha. The differences are
// signed: >> on a negative int rounds towards minus infinity, as SDL's
// 16-bit shifts do.
SP_BLEND_ROW void FillRow(uint32_t* __restrict to, int count, int colour0, int colour1, int colour2,
                          int alpha) {
    for (int i = 0; i < count; ++i) {
        const uint32_t d = to[i];
        const int d0 = static_cast<int>(d & 0xffU);
        const int d1 = static_cast<int>((d >> 8) & 0xffU);
        const int d2 = static_cast<int>((d >> 16) & 0xffU);
        const auto c0 = static_cast<uint32_t>(d0 + (((colour0 - d0) * alpha) >> 8));
        const auto c1 = static_cast<uint32_t>(d1 + (((colour1 - d1) * alpha) >> 8));
        const auto c2 = static_cast<uint32_t>(d2 + (((colour2 - d2) * alpha) >> 8));
        to[i] = c0 | c1 << 8 | c2 << 16 | 0xff000000U;
    }
}

bool AlphaOnTop(uint32_t format) {
    return format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

bool CanFillInSoftware(const SDL_Surface& target) {
    return AlphaOnTop(target.format->format) && SDL_HasMMX() == SDL_TRUE;
}

void FillInSoftware(const SDL_Rect& area, SDL_Color colour, const SDL_Rect& clip,
                    SDL_Surface& target) {
    const SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_Rect inside;
    SDL_Rect filled;
    if (SDL_IntersectRect(&clip, &bounds, &inside) == SDL_FALSE ||
        SDL_IntersectRect(&area, &inside, &filled) == SDL_FALSE) {
        return;
    }
    const bool redFirst = target.format->format == SDL_PIXELFORMAT_ABGR8888;
    const int colour0 = redFirst ? colour.r : colour.b;
    const int colour2 = redFirst ? colour.b : colour.r;
    auto* pixels = static_cast<uint8_t*>(target.pixels);
    for (int y = filled.y; y < filled.y + filled.h; ++y) {
        auto* to = static_cast<uint32_t*>(
                       static_cast<void*>(pixels + static_cast<ptrdiff_t>(y) * target.pitch)) +
                   filled.x;
        FillRow(to, filled.w, colour0, colour.g, colour2, colour.a);
    }
}

bool CanBlendInSoftware(uint32_t format, const SDL_Surface& target, SDL_Color mod) {
    if (format != target.format->format || !AlphaOnTop(format)) {
        return false;
    }
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    return !plain || SDL_HasMMX() == SDL_TRUE;
}

namespace {

// Calls row(from, to, count) for each row of `picture` at `at` that shows
// within `clip` and the target.
template <typename Row>
void ForEachRow(const PictureRows& picture, SDL_Point at, const SDL_Rect& clip, SDL_Surface& target,
                Row row) {
    const SDL_Rect placed{at.x, at.y, picture.width, picture.height};
    const SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_Rect inside;
    SDL_Rect area;
    if (SDL_IntersectRect(&clip, &bounds, &inside) == SDL_FALSE ||
        SDL_IntersectRect(&placed, &inside, &area) == SDL_FALSE) {
        return;
    }
    const auto* source = static_cast<const uint8_t*>(picture.pixels);
    auto* destination = static_cast<uint8_t*>(target.pixels);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* from = static_cast<const uint32_t*>(static_cast<const void*>(
                               source + static_cast<ptrdiff_t>(y - at.y) * picture.pitch)) +
                           (area.x - at.x);
        auto* to = static_cast<uint32_t*>(
                       static_cast<void*>(destination + static_cast<ptrdiff_t>(y) * target.pitch)) +
                   area.x;
        row(from, to, area.w);
    }
}

}  // namespace

bool CanBlendFromOtherOrder(const SDL_Surface& target) {
    return AlphaOnTop(target.format->format);
}

void BlendFromOtherOrder(const PictureRows& picture, SDL_Point at, const SDL_Rect& clip,
                         SDL_Surface& target) {
    ForEachRow(picture, at, clip, target, [](const uint32_t* from, uint32_t* to, int count) {
        BlendRowOtherOrder(from, to, count);
    });
}

void BlendPicture(const PictureRows& picture, SDL_Point at, SDL_Color mod, const SDL_Rect& clip,
                  SDL_Surface& target) {
    // The colour mods in the order of the pixels' bytes, lowest first.
    const bool redFirst = target.format->format == SDL_PIXELFORMAT_ABGR8888;
    const uint32_t mod0 = redFirst ? mod.r : mod.b;
    const uint32_t mod2 = redFirst ? mod.b : mod.r;
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    const bool alphaOnly = mod.r == 255 && mod.g == 255 && mod.b == 255;
    ForEachRow(picture, at, clip, target, [&](const uint32_t* from, uint32_t* to, int count) {
        if (plain) {
            BlendRowPixelAlpha(from, to, count);
        } else if (alphaOnly) {
            BlendRowAlphaMod(from, to, count, mod.a);
        } else {
            BlendRowColourMod(from, to, count, mod0, mod.g, mod2, mod.a);
        }
    });
}

}  // namespace engine::sdl
