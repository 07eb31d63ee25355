// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/ToppingCategory.h"

#include <array>
#include <string_view>

namespace {

// Turns a category into its name by using its number as an index into a table, so the names must
// stand in the order of the enumeration's values.
constexpr std::array<std::string_view, 10> kNames = {
    "NONE",   "VEGETARIAN", "MEAT",    "CLASSIC", "CHEESE",
    "RUSTIC", "SPICY",      "SEAFOOD", "FANCY",   "OTHER_WORLDLY",
};

}  // namespace

std::string ToString(ToppingCategory category) {
    auto value = static_cast<int32_t>(category);
    // Both bounds are tested before indexing, as -1 or 10 has no entry.
    if (value >= 0 && value < static_cast<int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<size_t>(value)]);
    }
    return std::to_string(value);
}
