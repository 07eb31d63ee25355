// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "backend/sdl/FontFallback.h"

namespace engine::sdl {

SdlLibrary::~SdlLibrary() {
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
    ReleaseFallbackFonts();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace engine::sdl
