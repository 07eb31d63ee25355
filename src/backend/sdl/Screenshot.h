// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// Reads back what `renderer` has drawn into an RGBA surface (caller frees),
// or null on failure.
SDL_Surface* ReadPixels(SDL_Renderer* renderer);
// Writes what `renderer` has drawn (before presenting) to a PNG file.
// Answers false, with an error in the log naming the file, on failure.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine::sdl
