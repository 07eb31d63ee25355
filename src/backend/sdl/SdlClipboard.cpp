// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/SdlClipboard.h"

#include <SDL.h>

namespace engine::sdl {

void SdlClipboard::ReadText(std::function<void(std::string)> done) {
    std::string text;
    // SDL answers an empty text (never null) when the clipboard holds none,
    // and the copy is ours to free either way.
    if (char* copied = SDL_GetClipboardText()) {
        text = copied;
        SDL_free(copied);
    }
    if (done) {
        done(std::move(text));
    }
}

}  // namespace engine::sdl
