// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// A point or direction in three dimensions, as the random source draws them.
struct Vector3 {
    float x = 0, y = 0, z = 0;
};

}  // namespace platform
