// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

// A screen's background picture, in a wide version for large displays and
// a portrait one for phones, and the tint they are drawn with (the evening
// dims them).
struct Background {
    engine::Sprite large;
    engine::Sprite small;
    engine::Color tint = engine::Color::White();
};
