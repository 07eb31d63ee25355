// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/AchievementState.h"

#include <gtest/gtest.h>

#include <vector>

#include "SaveFixture.h"
#include "toppings/ToppingState.h"

namespace {

using enum ToppingCategory;

// Runs AchievementState against an in-memory store and reads the result back in three ways:
// through HasCompleted, as the raw integer under a key, and through a ToppingState loaded from the
// same save. A category is completed either directly with SignalCompleted or by passing a list of
// topping ids to Signal, which works out the categories itself. The fixture's helper turns the
// separate flags into one list that can be compared whole.
const ToppingCategory kAllCategories[] = {VEGETARIAN, MEAT,    CLASSIC, CHEESE,       RUSTIC,
                                          SPICY,      SEAFOOD, FANCY,   OTHER_WORLDLY};

// The nine cheese toppings that are not locked behind the cheese
// achievement themselves.
const std::vector<int32_t> kNineCheeses = {
    Toppings::SWISS_CHEESE,  Toppings::MOZZARELLA_BALL, Toppings::SQUEEZY_CHEESE,
    Toppings::SMOKED_CHEESE, Toppings::HALLOUMI,        Toppings::CHILLI_CHEESE,
    Toppings::GORGONZOLA,    Toppings::MOOSE_CHESE,     Toppings::GOAT_CHEESE,
};

class AchievementStateTest : public SaveFixture {
  protected:
    AchievementStateTest() { achievements.Load(save); }

    // The result follows the order of kAllCategories, not the order of completion, and EXPECT_EQ
    // on vectors compares order too. Expected lists must therefore name VEGETARIAN before CLASSIC,
    // as the nine olives case does.
    std::vector<ToppingCategory> Completed() {
        std::vector<ToppingCategory> completed;
        for (ToppingCategory c : kAllCategories) {
            if (achievements.HasCompleted(c)) {
                completed.push_back(c);
            }
        }
        return completed;
    }

    AchievementState achievements;
};

}  // namespace

TEST_F(AchievementStateTest, KeysAreTheCategoryMemberNames) {
    const std::pair<ToppingCategory, const char*> keys[] = {
        {VEGETARIAN, "Achievement_VEGETARIAN"},
        {MEAT, "Achievement_MEAT"},
        {CLASSIC, "Achievement_CLASSIC"},
        {CHEESE, "Achievement_CHEESE"},
        {RUSTIC, "Achievement_RUSTIC"},
        {SPICY, "Achievement_SPICY"},
        {SEAFOOD, "Achievement_SEAFOOD"},
        {FANCY, "Achievement_FANCY"},
        {OTHER_WORLDLY, "Achievement_OTHER_WORLDLY"},
    };
    for (auto [category, key] : keys) {
        EXPECT_EQ(AchievementState::Key(category), key);
        // Checked before this category is signalled but after the earlier ones were, so a key
        // shared by two categories would fail here.
        EXPECT_FALSE(achievements.HasCompleted(category)) << key;
        achievements.SignalCompleted(category);
        achievements.SignalCompleted(category);  // again: still just set
        EXPECT_TRUE(achievements.HasCompleted(category)) << key;
        // Still 1 after two signals: the stored value is a flag, not a count.
        EXPECT_EQ(Stored(key), 1) << key;
    }
}

TEST_F(AchievementStateTest, SignalCompletesTheCategoriesExactlyNineToppingsShare) {
    std::vector<int32_t> tenCheeses = kNineCheeses;
    tenCheeses.push_back(Toppings::GOLDEN_CHEESE);
    // Drops the last id, GOAT_CHEESE, to leave eight.
    std::vector<int32_t> eightCheeses(kNineCheeses.begin(), kNineCheeses.end() - 1);
    const std::vector<int32_t> defaults(ToppingState::Model::DEFAULT_EQUIPMENT.begin(),
                                        ToppingState::Model::DEFAULT_EQUIPMENT.end());
    // The nine black olives of a damaged save share two categories.
    const std::vector<int32_t> nineOlives(9, Toppings::BLACK_OLIVE);

    struct Case {
        const char* what;
        std::vector<int32_t> toppings;
        std::vector<ToppingCategory> completed;
    };
    const Case cases[] = {
        {"default equipment: only six are vegetarian", defaults, {}},
        {"nine cheeses", kNineCheeses, {CHEESE}},
        {"eight cheeses", eightCheeses, {}},
        {"ten cheeses", tenCheeses, {}},
        {"vegetarian example", {30, 23, 2, 3, 20, 18, 26, 27, 25}, {VEGETARIAN}},
        {"nine of one topping", nineOlives, {VEGETARIAN, CLASSIC}},
    };
    for (const Case& c : cases) {
        // Clears the flags of the case before; otherwise CHEESE from the nine cheeses would still
        // be read for the eight. The state is not loaded again, so its answers have to come from
        // the store.
        store.DeleteAll();
        achievements.Signal(c.toppings);
        EXPECT_EQ(Completed(), c.completed) << c.what;
    }
}

TEST_F(AchievementStateTest, ACompletedAchievementMakesItsGoldenToppingUsable) {
    ToppingState toppings;
    toppings.Load(save);
    EXPECT_FALSE(toppings.CanEquip(Toppings::GOLDEN_CHEESE));
    achievements.Signal(kNineCheeses);
    // The toppings were loaded before the signal and are not reloaded, so CanEquip has to look the
    // achievement up in the shared save at the time of the call.
    EXPECT_TRUE(toppings.CanEquip(Toppings::GOLDEN_CHEESE));
    EXPECT_TRUE(toppings.Equip(0, Toppings::GOLDEN_CHEESE));
    // Usable without being owned.
    EXPECT_TRUE(toppings.GetModel().ownedToppings->empty());
    // Other golden toppings stay locked.
    EXPECT_FALSE(toppings.CanEquip(Toppings::GOLDEN_SHRIMP));
}
