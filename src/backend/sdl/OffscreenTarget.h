// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// Drawing without a display: SDL's software renderer over a plain RGBA
// surface. Tests, tools and benchmarks draw the very same draw list here
// that the window shows, and read the pixels back.
class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when the surface or the renderer could not be made.
    bool ok() const { return _renderer != nullptr; }
    SDL_Renderer* renderer() const { return _renderer; }
    SDL_Surface* surface() const { return _surface; }
    int width() const { return _width; }
    int height() const { return _height; }

    // The pixel at (x, y), y down, as 0xRRGGBBAA.
    uint32_t Pixel(int x, int y) const;
    bool SavePng(const std::string& path) const;

  private:
    int _width, _height;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace engine::sdl
