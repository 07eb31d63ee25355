// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/render/DrawList.h"

namespace engine {

Vector2 AlignmentFraction(Alignment a) {
    const int i = static_cast<int>(a);
    const int column = i % 3;
    const int row = i / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace engine
