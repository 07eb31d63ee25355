// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/core/Math.h"

// A named colour scheme of a press button.
struct ButtonColorInfo {
    std::string name;
    engine::Color topColor;
    engine::Color rimColor;
    engine::Color shadowColor;
};
