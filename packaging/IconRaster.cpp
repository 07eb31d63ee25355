// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the app icon's SVG as a square PNG of a given size, for the icon
// theme's fixed sizes. Run at build time, so no rasterised copy of the icon
// is ever committed; SDL2_image's own SVG rasteriser is the one the game
// draws its sprites with.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Usage: sudoku-pizzeria-icon ICON.svg SIZE OUT.png\n");
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || size < 8 || size > 2048) {
        std::fprintf(stderr, "sudoku-pizzeria-icon: SIZE wants 8 to 2048 pixels, not '%s'\n",
                     argv[2]);
        return 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    if (rw == nullptr) {
        std::fprintf(stderr, "sudoku-pizzeria-icon: %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, static_cast<int>(size), static_cast<int>(size));
    SDL_RWclose(rw);
    if (icon == nullptr || icon->w != size || icon->h != size) {
        std::fprintf(stderr, "sudoku-pizzeria-icon: %s is no square SVG picture: %s\n", argv[1],
                     IMG_GetError());
        SDL_FreeSurface(icon);
        return 1;
    }
    const int saved = IMG_SavePNG(icon, argv[3]);
    SDL_FreeSurface(icon);
    if (saved != 0) {
        std::fprintf(stderr, "sudoku-pizzeria-icon: %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
