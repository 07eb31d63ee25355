#include "toppings/ToppingInfo.h"

bool ToppingInfo::AchievementLocked() const {
    return unlockCategoryAchievement != ToppingCategory::NONE;
}
