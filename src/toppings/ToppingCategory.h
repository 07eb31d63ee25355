// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// The sets a topping can belong to. The values are stored nowhere, but the
// member names are: they form the achievement keys, and the toppings screen
// shows them lower-cased as the set name.
enum class ToppingCategory : int32_t {
    NONE = 0,  // only as "no achievement lock"; no topping belongs to it
    VEGETARIAN = 1,
    MEAT = 2,
    CLASSIC = 3,
    CHEESE = 4,
    RUSTIC = 5,
    SPICY = 6,
    SEAFOOD = 7,
    FANCY = 8,
    OTHER_WORLDLY = 9,
};

// The member name, "VEGETARIAN" to "OTHER_WORLDLY" (and "NONE"). A value
// outside the enumeration, which only a damaged cast can make, reads as
// its number so that it never collides with a real key.
std::string ToString(ToppingCategory category);
