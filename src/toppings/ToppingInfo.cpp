// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/ToppingInfo.h"

bool ToppingInfo::AchievementLocked() const {
    return unlockCategoryAchievement != ToppingCategory::NONE;
}
