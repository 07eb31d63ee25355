// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"

namespace engine::sdl {

// Either failure is logged and leaves `_renderer` null, which is what ok() tests; a surface
// already made stays owned until the destructor.
OffscreenTarget::OffscreenTarget(int width, int height) : _width(width), _height(height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface == nullptr) {
        platform::Log::Error(std::string("Could not make an offscreen surface: ") + SDL_GetError());
        return;
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer == nullptr) {
        platform::Log::Error(std::string("Could not make the software renderer: ") +
                             SDL_GetError());
        return;
    }
    // SDL's default draw mode overwrites pixels; with blending, translucent fills mix with what
    // lies below.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

OffscreenTarget::~OffscreenTarget() {
    if (_renderer != nullptr) {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
}

// Outside the surface the answer is 0, the same as a fully transparent black pixel.
uint32_t OffscreenTarget::Pixel(int x, int y) const {
    if (_surface == nullptr || x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    // Rows are stepped by pitch, in bytes, since it may exceed width * 4.
    const auto* row =
        static_cast<const uint8_t*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch;
    const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;  // RGBA32: bytes in R, G, B, A order
    // Bytes 255, 128, 0, 255 become 0xFF8000FF, whatever the machine's byte order.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (_surface == nullptr || IMG_SavePNG(_surface, path.c_str()) != 0) {
        platform::Log::Error("Could not write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
