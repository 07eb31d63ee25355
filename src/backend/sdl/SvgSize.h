// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace engine::sdl {

// The size an SVG file rasterises at on its own, in whole pixels, read from
// the root element's width and height (in pixels or without a unit), each
// falling back to the view box, and rounded up as SDL_image rounds it.
// Empty when the text does not say it plainly (another unit, a percentage,
// no root element): the caller then rasterises the file to learn it.
//
// Rasterising only to learn the size would cost a whole picture: 30 ms for
// a 720 x 1280 background.
std::optional<std::pair<int, int>> SvgNaturalSize(std::string_view svg);

}  // namespace engine::sdl
