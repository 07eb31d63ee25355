// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

// The part of a picture a draw shows, as fractions of its own width and
// height from its left and top edges.
struct SvgRegion {
    double left = 0, top = 0, right = 1, bottom = 1;
};

// The SVG text with its root element's size and view box narrowed to
// `region`, so that the rasteriser makes only that part: a background that
// overflows a tall screen costs the pixels that show, not the whole width.
// Empty when the root does not say its size plainly or its view box is
// stretched out of its proportions (mapping the region would then need the
// alignment rules): the caller rasterises the whole picture.
std::optional<std::string> SvgShowingRegion(std::string_view svg, const SvgRegion& region);

}  // namespace engine::sdl
