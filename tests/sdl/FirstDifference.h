// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sstream>
#include <string>

#include "backend/sdl/OffscreenTarget.h"

namespace engine::sdl {

// Where two pictures of the same size first differ, or empty: a failing
// pixel-for-pixel comparison says where, not only that.
inline std::string FirstDifference(const OffscreenTarget& a, const OffscreenTarget& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                std::ostringstream out;
                out << "pixel " << x << ", " << y << ": " << std::hex << a.Pixel(x, y)
                    << " instead of " << b.Pixel(x, y);
                return out.str();
            }
        }
    }
    return "";
}

}  // namespace engine::sdl
