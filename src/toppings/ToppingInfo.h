// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toppings/ToppingCategory.h"

// One topping of the catalogue. Filled once at start-up and read-only
// afterwards; only its id is ever saved.
class ToppingInfo {
  public:
    int32_t id = 0;
    std::string name;                         // display name, lower case
    std::string description;                  // flavour line; may be empty
    std::string sprite;                       // asset name of the topping's picture
    std::vector<ToppingCategory> categories;  // one or two, in catalogue order
    int32_t coinIncreasePercentage = 0;       // coin bonus while equipped
    int32_t coinValue = 0;                    // price; also the toppings screen's sort key
    bool unlockedByDefault = false;
    bool unlockedByCoin = false;
    ToppingCategory unlockCategoryAchievement = ToppingCategory::NONE;

    // Usable only once the achievement of unlockCategoryAchievement is
    // completed. The name of that category is the catalogue's
    // (Toppings::AchievementText).
    bool AchievementLocked() const;
};
