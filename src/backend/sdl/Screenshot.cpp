// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"

namespace engine::sdl {

// The surface is made in the very format asked of the renderer, so the pixels land in it directly,
// with the surface's own pitch placing the rows. RGBA32 means the bytes R, G, B, A in memory on
// either byte order. An output without any area counts as a failure.
SDL_Surface* ReadPixels(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// Owns the surface ReadPixels returns and frees it whether or not the PNG was written. The file
// name goes to SDL_image as it stands.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    SDL_Surface* surface = ReadPixels(renderer);
    if (surface == nullptr) {
        platform::Log::Error("Could not read the picture for " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) {
        platform::Log::Error("Could not write the screenshot " + path + ": " + IMG_GetError());
    } else {
        platform::Log::Info("Screenshot written to " + path);
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine::sdl
