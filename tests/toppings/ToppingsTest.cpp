// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/Toppings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using enum ToppingCategory;

// Checks the topping catalogue through its public lookups and by walking its rows. The fixture
// initialises a fresh catalogue for each test, which also makes it the instance that
// Toppings::toppings points at. Several tests walk GetAll() and tally what they meet: ids,
// categories, ways to unlock, names and prices. The others look up single ids or categories and
// compare them with tables written out here. Those tables are a second copy of the data, so a
// deliberate change to a catalogue row has to be made here too. This list holds the nine real
// categories and leaves out NONE.
const ToppingCategory kAllCategories[] = {VEGETARIAN, CHEESE,  MEAT,  CLASSIC,      RUSTIC,
                                          SPICY,      SEAFOOD, FANCY, OTHER_WORLDLY};

// GoogleTest builds a new fixture object for each test, so no test sees a catalogue that another
// has touched.
class ToppingsTest : public ::testing::Test {
  protected:
    void SetUp() override { catalogue.Initialize(); }

    Toppings catalogue;
};

// A linear scan will do: a topping has one or two categories, which the category count test
// asserts.
bool HasCategory(const ToppingInfo& info, ToppingCategory category) {
    for (ToppingCategory c : info.categories) {
        if (c == category) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The shared pointer follows the latest Initialize. When that instance is destroyed the pointer
// becomes null; it does not go back to the earlier catalogue, although the fixture's one is still
// alive.
TEST_F(ToppingsTest, InitializeMakesTheInstanceSharedUntilItIsDestroyed) {
    EXPECT_EQ(Toppings::toppings, &catalogue);
    {
        Toppings other;
        other.Initialize();
        EXPECT_EQ(Toppings::toppings, &other);
    }
    // A destroyed catalogue must not stay reachable.
    EXPECT_EQ(Toppings::toppings, nullptr);
}

TEST_F(ToppingsTest, GetAllWalksIdsOneToFiftyEightAndEachIdIsItsSlot) {
    std::vector<int32_t> ids;
    for (const ToppingInfo& info : catalogue.GetAll()) {
        ids.push_back(info.id);
        // Compares addresses, not contents: an equal copy would pass a comparison of fields, and
        // only the same object proves that the walk and Get read one store.
        EXPECT_EQ(&catalogue.Get(info.id), &info) << "the sequence must read the catalogue itself";
    }
    std::vector<int32_t> expected;
    for (int32_t id = 1; id <= 58; ++id) {
        expected.push_back(id);
    }
    // Comparing the whole vectors catches a gap, a duplicate, a wrong order and an extra row in
    // one check.
    EXPECT_EQ(ids, expected);
}

// The ids tried lie on both sides of the valid range 1 to 58. Get still answers with a real row,
// and the id in that row is the tomato's, so a caller can notice a miss by comparing it with the
// id asked for.
TEST_F(ToppingsTest, EmptySlotsAndIdsOutsideTheCatalogueAnswerTheTomatoSlice) {
    for (int32_t id : {0, 59, -1, 60, 1000}) {
        const ToppingInfo& info = catalogue.Get(id);
        EXPECT_EQ(info.id, Toppings::TOMATO) << id;
        EXPECT_EQ(info.name, "tomato slice") << id;
    }
}

// The expected counts add up to 106 over 58 toppings with one or two categories each, so 48
// toppings carry two categories and 10 carry one.
TEST_F(ToppingsTest, CategoryCountsDecideWhichSetsNineToppingsCanComplete) {
    const std::map<ToppingCategory, int> expected = {
        {VEGETARIAN, 20}, {MEAT, 13},    {CLASSIC, 10}, {CHEESE, 10},        {RUSTIC, 10},
        {SPICY, 10},      {SEAFOOD, 11}, {FANCY, 10},   {OTHER_WORLDLY, 12},
    };
    std::map<ToppingCategory, int> counts;
    for (const ToppingInfo& info : catalogue.GetAll()) {
        ASSERT_GE(info.categories.size(), 1u) << info.name;
        ASSERT_LE(info.categories.size(), 2u) << info.name;
        for (ToppingCategory c : info.categories) {
            EXPECT_NE(c, NONE) << info.name;
            ++counts[c];
        }
    }
    // Map equality also compares the keys, so a category that no topping uses fails here just as a
    // wrong count does.
    EXPECT_EQ(counts, expected);

    // No two categories have nine toppings in common, so at most one set is
    // ever complete at a time.
    for (ToppingCategory a : kAllCategories) {
        for (ToppingCategory b : kAllCategories) {
            // Skips a category paired with itself and the mirror of each pair, which leaves 36
            // pairs out of 81.
            if (a >= b) {
                continue;
            }
            int both = 0;
            for (const ToppingInfo& info : catalogue.GetAll()) {
                both += HasCategory(info, a) && HasCategory(info, b) ? 1 : 0;
            }
            EXPECT_LT(both, 9) << ToString(a) << " and " << ToString(b);
        }
    }
}

TEST_F(ToppingsTest, CategoryTable) {
    struct Case {
        ToppingCategory category;
        int32_t percentage;
        // No value means the category has no name at all, which is not the same as an empty name.
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {NONE, 0, std::nullopt},
        {VEGETARIAN, 10, "vegetarian"},
        {MEAT, 20, "meat"},
        {CLASSIC, 5, "classic"},
        {CHEESE, 15, "cheese"},
        {RUSTIC, 25, "rustic"},
        {SPICY, 30, "spicy"},
        {SEAFOOD, 35, "seafood"},
        {FANCY, 40, "fancy"},
        {OTHER_WORLDLY, 50, "other-worldly"},
        // Beyond the nine: the spare slots, and a value no slot holds.
        {static_cast<ToppingCategory>(10), 0, std::nullopt},
        {static_cast<ToppingCategory>(14), 0, std::nullopt},
        {static_cast<ToppingCategory>(15), 0, std::nullopt},
        {static_cast<ToppingCategory>(-1), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue.GetCategoryPercentage(c.category), c.percentage)
            << ToString(c.category);
        EXPECT_EQ(catalogue.GetCategoryName(c.category), c.name) << ToString(c.category);
    }
}

TEST_F(ToppingsTest, EachToppingHasExactlyOneWayToBeUnlocked) {
    // The eight golden toppings that an achievement unlocks, with the
    // category that unlocks each; other-worldly unlocks none.
    const std::map<int32_t, ToppingCategory> locked = {
        {Toppings::GOLDEN_HAM, RUSTIC},          {Toppings::GOLDEN_JALAPENO, SPICY},
        {Toppings::GOLDEN_MUSHROOM, VEGETARIAN}, {Toppings::GOLDEN_OLIVE, CLASSIC},
        {Toppings::GOLDEN_PEPPERONI, MEAT},      {Toppings::GOLDEN_CHEESE, CHEESE},
        {Toppings::GOLDEN_SHRIMP, SEAFOOD},      {Toppings::GOLDEN_CAVIAR, FANCY},
    };
    for (const ToppingInfo& info : catalogue.GetAll()) {
        // Adds up the three routes. A sum of 0 would be a topping that can't be had, and 2 would
        // be one with competing routes.
        int ways = (info.unlockedByDefault ? 1 : 0) + (info.unlockedByCoin ? 1 : 0) +
                   (info.AchievementLocked() ? 1 : 0);
        EXPECT_EQ(ways, 1) << info.name;
        auto found = locked.find(info.id);
        if (found == locked.end()) {
            // Together with the other branch this makes the table exact: a ninth topping locked
            // behind an achievement fails here until it is listed.
            EXPECT_FALSE(info.AchievementLocked()) << info.name;
            EXPECT_EQ(catalogue.AchievementText(info), std::nullopt) << info.name;
        } else {
            EXPECT_EQ(info.unlockCategoryAchievement, found->second) << info.name;
            EXPECT_EQ(catalogue.AchievementText(info), catalogue.GetCategoryName(found->second));
        }
    }
    // The loop compares one lookup with another, so it would not notice a wrong word that both
    // share. These two literals pin the wording.
    EXPECT_EQ(catalogue.AchievementText(catalogue.Get(Toppings::GOLDEN_MUSHROOM)), "vegetarian");
    EXPECT_EQ(catalogue.AchievementText(catalogue.Get(Toppings::GOLDEN_HAM)), "rustic");
}

// The enumerator, the shown name and the sprite key of a row are spelled independently.
// GOLDEN_JALAPENO, for one, shows "golden halapeno" and draws "goldenJalapeno". Each is compared
// literally, so none can be derived from another.
TEST_F(ToppingsTest, RowsThatAreEasyToMistype) {
    struct Case {
        int32_t id;
        const char* name;
        const char* sprite;
        const char* description;
        std::vector<ToppingCategory> categories;
        int32_t percentage;
        int32_t price;
    };
    const Case cases[] = {
        {Toppings::BACON, "bacon", "bacon", "from rasher with love", {MEAT}, 10, 7500},
        {Toppings::BROCOLLI,
         "brocolli",
         "brocolli",
         "a.k.a. \"baby trees\"",
         {VEGETARIAN, RUSTIC},
         0,
         0},
        {Toppings::GOLDEN_JALAPENO,
         "golden halapeno",
         "goldenJalapeno",
         "",
         {SPICY, OTHER_WORLDLY},
         25,
         88884},
        {Toppings::MOOSE_CHESE,
         "moose cheese",
         "mooseCheese",
         "a moose once bit my sister",
         {CHEESE, FANCY},
         22,
         42000},
        {Toppings::FRIED_SOFT_SHEEL_CRAB,
         "fried soft-shell crab",
         "friedSoftSheelCrab",
         "in a crispy tempura batter",
         {SEAFOOD},
         12,
         18000},
        {Toppings::GOAT_CHEESE,
         "goat's cheese",
         "goatsCheese",
         "greatest of all toppings",
         {CHEESE, RUSTIC},
         10,
         8750},
        {Toppings::STRANGE_EGG,
         "strange egg",
         "strangeEgg",
         "how do you like your eggs? I like mine with a hug",
         {MEAT, OTHER_WORLDLY},
         20,
         88850},
        {Toppings::RED_SAVINA_HABANERO,
         "red savina habanero",
         "redSavinaHabanero",
         "insanely hot - over 500,000 scovilles",
         {VEGETARIAN, SPICY},
         11,
         15500},
    };
    for (const Case& c : cases) {
        const ToppingInfo& info = catalogue.Get(c.id);
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.sprite, c.sprite) << c.name;
        EXPECT_EQ(info.description, c.description) << c.name;
        // The order counts too: {SPICY, OTHER_WORLDLY} does not equal {OTHER_WORLDLY, SPICY}.
        EXPECT_EQ(info.categories, c.categories) << c.name;
        EXPECT_EQ(info.coinIncreasePercentage, c.percentage) << c.name;
        EXPECT_EQ(info.coinValue, c.price) << c.name;
    }
    // The two flavour lines that are ours to write are not left blank.
    EXPECT_FALSE(catalogue.Get(Toppings::GOLDEN_BROCOLLI).description.empty());
    EXPECT_FALSE(catalogue.Get(Toppings::GOLDEN_TOMATO).description.empty());
}

TEST_F(ToppingsTest, NamesSpritesAndTheLastTwelvePricesAreDistinct) {
    std::set<std::string> names;
    std::set<std::string> sprites;
    std::set<int32_t> neverBoughtPrices;
    int neverBought = 0;
    for (const ToppingInfo& info : catalogue.GetAll()) {
        // insert reports false in second when the value is already in the set, so the message
        // names the later of two duplicates.
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        EXPECT_TRUE(sprites.insert(info.sprite).second) << info.sprite;
        // The threshold picks out the top price band: the strange egg at 88850 is in it, the red
        // savina habanero at 15500 is not.
        if (info.coinValue >= 88840) {
            // These sort last on the toppings screen, always in the same order.
            EXPECT_FALSE(info.unlockedByCoin) << info.name;
            // Distinct prices leave no ties, and that is what keeps a sort by price in one fixed
            // order.
            EXPECT_TRUE(neverBoughtPrices.insert(info.coinValue).second) << info.name;
            ++neverBought;
        }
    }
    // Guards the loop itself: if prices moved below the threshold, the checks inside the branch
    // would pass by never running.
    EXPECT_EQ(neverBought, 12);
}
