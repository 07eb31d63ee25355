/*
 * Answers whether a topping has an achievement lock, and fetches that category's display name from
 * the shared catalogue, which must be initialized first.
 */
#include "toppings/ToppingInfo.h"

#include "toppings/Toppings.h"

bool ToppingInfo::AchievementLocked() const {
    return unlockCategoryAchievement != ToppingCategory::NONE;
}

std::optional<std::string> ToppingInfo::AchievementText() const {
    if (!AchievementLocked()) {
        return std::nullopt;
    }
    return Toppings::toppings->GetCategoryName(unlockCategoryAchievement);
}
