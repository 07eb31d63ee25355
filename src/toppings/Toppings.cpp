// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/Toppings.h"

#include <algorithm>
#include <initializer_list>

Toppings* Toppings::toppings = nullptr;

namespace {

enum Unlock { kDefault, kCoins, kAchievement };

struct Row {
    int32_t id;
    const char* sprite;
    const char* name;
    const char* description;
    std::initializer_list<ToppingCategory> categories;
    int32_t coinIncreasePercentage;
    int32_t coinValue;
    Unlock unlock;
    ToppingCategory achievement;
};

// clang-format off
using enum ToppingCategory;

// The never-bought toppings cost 88840..88890 so that the toppings screen,
// which sorts by price, lists them last and always in the same order.
const Row kRows[] = {
    {Toppings::BACON, "bacon", "bacon", "from rasher with love", {MEAT}, 10, 7500, kCoins, NONE},
    {Toppings::BLACK_OLIVE, "blackOlive", "black olive", "for that salty kick", {VEGETARIAN, CLASSIC}, 0, 0, kDefault, NONE},
    {Toppings::BROCOLLI, "brocolli", "brocolli", "a.k.a. \"baby trees\"", {VEGETARIAN, RUSTIC}, 0, 0, kDefault, NONE},
    {Toppings::CAVIAR, "caviar", "caviar", "for customers with expensive tastes", {SEAFOOD, FANCY}, 18, 25000, kDefault, NONE},
    {Toppings::CHILLI_SQUID, "chilliSquid", "sweet chilli squid", "deep fried calamari with a syrupy kick", {SEAFOOD, SPICY}, 10, 15000, kCoins, NONE},
    {Toppings::CHORIZO, "chorizo", "chorizo", "extra picante", {MEAT, SPICY}, 8, 2000, kCoins, NONE},
    {Toppings::EGG_PLANT, "eggPlant", "grilled eggplant", "rich with a soft, creamy texture", {VEGETARIAN, RUSTIC}, 3, 500, kCoins, NONE},
    {Toppings::GARLIC, "garlic", "garlic", "have a mint on standby", {VEGETARIAN, RUSTIC}, 5, 800, kCoins, NONE},
    {Toppings::GOLDEN_BROCOLLI, "goldenBrocolli", "golden brocolli", "money does grow on trees", {VEGETARIAN, OTHER_WORLDLY}, 25, 88882, kDefault, NONE},
    {Toppings::GOLDEN_HAM, "goldenHam", "golden ham", "", {MEAT, OTHER_WORLDLY}, 25, 88887, kAchievement, RUSTIC},
    {Toppings::GOLDEN_JALAPENO, "goldenJalapeno", "golden halapeno", "", {SPICY, OTHER_WORLDLY}, 25, 88884, kAchievement, SPICY},
    {Toppings::GOLDEN_MUSHROOM, "goldenMushroom", "golden mushroom", "", {RUSTIC, OTHER_WORLDLY}, 25, 88886, kAchievement, VEGETARIAN},
    {Toppings::GOLDEN_OLIVE, "goldenOlive", "golden olive", "", {CLASSIC, OTHER_WORLDLY}, 25, 88883, kAchievement, CLASSIC},
    {Toppings::GOLDEN_PEPPERONI, "goldenPepperoni", "golden pepperoni", "", {MEAT, OTHER_WORLDLY}, 25, 88885, kAchievement, MEAT},
    {Toppings::GOLDEN_TOMATO, "goldenTomato", "golden tomato", "a true pomo d'oro", {VEGETARIAN, OTHER_WORLDLY}, 25, 88881, kDefault, NONE},
    {Toppings::HAM, "ham", "ham", "cured to perfection", {MEAT, RUSTIC}, 0, 0, kDefault, NONE},
    {Toppings::JALAPENO, "jalapeno", "jalapeno", "feel the burn", {VEGETARIAN, SPICY}, 5, 1200, kCoins, NONE},
    {Toppings::MUSHROOM, "mushroom", "mushroom", "robust and hearty", {VEGETARIAN, RUSTIC}, 0, 0, kDefault, NONE},
    {Toppings::PEPPERONI, "pepperoni", "pepperoni", "a real crowd pleaser", {MEAT, CLASSIC}, 0, 0, kDefault, NONE},
    {Toppings::PINEAPPLE, "pineapple", "pineapple", "the controversial one", {VEGETARIAN}, 0, 0, kDefault, NONE},
    {Toppings::PRAWN, "prawn", "prawn", "the fruit of the sea", {SEAFOOD, RUSTIC}, 0, 0, kDefault, NONE},
    {Toppings::QUAIL_EGG, "quailEgg", "quail egg", "teeny tiny, adorable, delicious", {MEAT, FANCY}, 15, 20000, kCoins, NONE},
    {Toppings::RED_ONION, "redOnion", "red onion", "a vibrantly colored variety of onion", {VEGETARIAN, CLASSIC}, 0, 0, kDefault, NONE},
    {Toppings::SALMON, "salmon", "smoked salmon", "rich and flavorsome", {SEAFOOD, FANCY}, 11, 16000, kDefault, NONE},
    {Toppings::SPINACH, "spinach", "spinach", "mild and slighly sweet", {VEGETARIAN, RUSTIC}, 3, 350, kCoins, NONE},
    {Toppings::STUFFED_OLIVE, "stuffedOlive", "stuffed olive", "with sweet pimiento pepper", {VEGETARIAN}, 1, 100, kCoins, NONE},
    {Toppings::SWEET_CORN, "sweetCorn", "sweetcorn", "a-maize-ing", {VEGETARIAN, CLASSIC}, 2, 250, kCoins, NONE},
    {Toppings::SWISS_CHEESE, "swissCheese", "swiss cheese", "made from hole milk", {CHEESE}, 8, 6000, kCoins, NONE},
    {Toppings::TANDOORI_CHICKEN, "tandooriChicken", "tandoori chicken", "marniated in spices, yoghurt and lime", {MEAT, SPICY}, 9, 6250, kCoins, NONE},
    {Toppings::TOMATO, "tomato", "tomato slice", "sweet and tangy", {VEGETARIAN, CLASSIC}, 0, 0, kDefault, NONE},
    {Toppings::UNUSUAL_MUSHROOM, "unusualMushroom", "unusual mushroom", "truly a one-up on all the other mushrooms", {VEGETARIAN, OTHER_WORLDLY}, 20, 88840, kDefault, NONE},
    {Toppings::ANCHOVY, "anchovy", "anchovy", "the definitive seafood pizza topping", {SEAFOOD, CLASSIC}, 4, 500, kCoins, NONE},
    {Toppings::BELL_PEPPER, "bellPepper", "bell pepper", "sweet and crunchy", {VEGETARIAN, CLASSIC}, 4, 750, kCoins, NONE},
    {Toppings::MOZZARELLA_BALL, "mozzarellaBall", "mozzarella ball", "for that perfect stretchy cheese effect", {CHEESE, CLASSIC}, 5, 1000, kCoins, NONE},
    {Toppings::ARUGULA, "arugula", "arugula", "crisp and peppery", {VEGETARIAN, CLASSIC}, 5, 2250, kCoins, NONE},
    {Toppings::SQUEEZY_CHEESE, "squeezyCheese", "squeezy cheese", "it tastes as good as it looks ...", {CHEESE}, 0, 3000, kCoins, NONE},
    {Toppings::COD, "cod", "cod", "lightly fried fish fillets", {SEAFOOD, RUSTIC}, 5, 4000, kCoins, NONE},
    {Toppings::SMOKED_CHEESE, "smokedCheese", "smoked cheese", "from rural Bavaria", {CHEESE}, 5, 4750, kCoins, NONE},
    {Toppings::CURRIED_GOAT, "curriedGoat", "curried goat", "prepared with fiery scotch bonnet peppers", {MEAT, SPICY}, 6, 5500, kCoins, NONE},
    {Toppings::TURKEY_DINOSAURS, "turkeyDinosaurs", "turkey dinosaurs", "we spared some expense", {MEAT}, 0, 6500, kCoins, NONE},
    {Toppings::HALLOUMI, "halloumi", "halloumi", "officially the world's squeakiest cheese", {CHEESE}, 9, 6750, kCoins, NONE},
    {Toppings::FIRECRACKER_TOFU, "firecrackerTofu", "firecracker tofu", "it's soy delicious", {VEGETARIAN, SPICY}, 9, 7000, kCoins, NONE},
    {Toppings::CHILLI_CHEESE, "chilliCheese", "chilli cheese", "contains finely chopper serrano peppers", {CHEESE, SPICY}, 10, 8250, kCoins, NONE},
    {Toppings::RED_SAVINA_HABANERO, "redSavinaHabanero", "red savina habanero", "insanely hot - over 500,000 scovilles", {VEGETARIAN, SPICY}, 11, 15500, kCoins, NONE},
    {Toppings::GORGONZOLA, "gorgonzola", "gorgonzola", "a very cultured cheese", {CHEESE}, 11, 17500, kCoins, NONE},
    {Toppings::FRIED_SOFT_SHEEL_CRAB, "friedSoftSheelCrab", "fried soft-shell crab", "in a crispy tempura batter", {SEAFOOD}, 12, 18000, kCoins, NONE},
    {Toppings::PAN_SEARED_SCALLOPS, "panSearedScallops", "pan-seared scallops", "sweet, buttery and delicate", {SEAFOOD, FANCY}, 13, 21000, kCoins, NONE},
    {Toppings::VENISON, "venison", "venison", "that's nice deer", {MEAT, FANCY}, 14, 22000, kCoins, NONE},
    {Toppings::TRUFFLE_SLICE, "truffleSlice", "truffle slice", "a highly prized and exclusive delicacy", {VEGETARIAN, FANCY}, 19, 30000, kCoins, NONE},
    {Toppings::BLOWFISH_SASHIMI, "blowfishSashimi", "blowfish sashimi", "fan-fugu-tastic", {SEAFOOD, FANCY}, 22, 40000, kCoins, NONE},
    {Toppings::MOOSE_CHESE, "mooseCheese", "moose cheese", "a moose once bit my sister", {CHEESE, FANCY}, 22, 42000, kCoins, NONE},
    {Toppings::LOBSTER_TAIL_THERMIDOR, "lobsterTailThermidor", "lobster-tail thermidor", "not suitable for microwave ovens", {SEAFOOD, FANCY}, 25, 60000, kCoins, NONE},
    {Toppings::GOLDEN_CHEESE, "goldenCheese", "golden cheese", "", {CHEESE, OTHER_WORLDLY}, 25, 88888, kAchievement, CHEESE},
    {Toppings::GOLDEN_SHRIMP, "goldenShrimp", "golden shrimp", "", {SEAFOOD, OTHER_WORLDLY}, 25, 88889, kAchievement, SEAFOOD},
    {Toppings::GOLDEN_CAVIAR, "goldenCaviar", "golden caviar", "", {FANCY, OTHER_WORLDLY}, 25, 88890, kAchievement, FANCY},
    {Toppings::SPICY_MEATBALL, "spicyMeatball", "spicy meatball", "mamma mia!", {MEAT, SPICY}, 10, 9500, kCoins, NONE},
    {Toppings::GOAT_CHEESE, "goatsCheese", "goat's cheese", "greatest of all toppings", {CHEESE, RUSTIC}, 10, 8750, kCoins, NONE},
    {Toppings::STRANGE_EGG, "strangeEgg", "strange egg", "how do you like your eggs? I like mine with a hug", {MEAT, OTHER_WORLDLY}, 20, 88850, kDefault, NONE},
};

struct CategoryRow {
    ToppingCategory category;
    int32_t percentage;
    const char* name;
};

const CategoryRow kCategories[] = {
    {ToppingCategory::VEGETARIAN, 10, "vegetarian"},
    {ToppingCategory::MEAT, 20, "meat"},
    {ToppingCategory::CLASSIC, 5, "classic"},
    {ToppingCategory::CHEESE, 15, "cheese"},
    {ToppingCategory::RUSTIC, 25, "rustic"},
    {ToppingCategory::SPICY, 30, "spicy"},
    {ToppingCategory::SEAFOOD, 35, "seafood"},
    {ToppingCategory::FANCY, 40, "fancy"},
    {ToppingCategory::OTHER_WORLDLY, 50, "other-worldly"},
};
// clang-format on

}  // namespace

Toppings::~Toppings() {
    if (toppings == this) {
        toppings = nullptr;
    }
}

void Toppings::Initialize() {
    toppings = this;

    _toppings = {};
    for (const Row& row : kRows) {
        ToppingInfo info;
        info.name = row.name;
        info.sprite = row.sprite;
        info.description = row.description;
        info.categories.assign(row.categories.begin(), row.categories.end());
        info.coinIncreasePercentage = row.coinIncreasePercentage;
        info.coinValue = row.coinValue;
        info.unlockedByDefault = row.unlock == kDefault;
        info.unlockedByCoin = row.unlock == kCoins;
        info.unlockCategoryAchievement = row.achievement;
        _toppings[static_cast<size_t>(row.id)] = std::move(info);
    }
    // A record's id is its slot, whatever the row said.
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (_toppings[slot]) {
            _toppings[slot]->id = static_cast<int32_t>(slot);
        }
    }

    _categoryPercentage = {};
    _categoryName = {};
    for (const CategoryRow& row : kCategories) {
        auto slot = static_cast<size_t>(row.category);
        _categoryPercentage[slot] = row.percentage;
        _categoryName[slot] = row.name;
    }
}

bool Toppings::Contains(int32_t id) const {
    return id >= 0 && static_cast<size_t>(id) < kSlots && _toppings[static_cast<size_t>(id)];
}

const ToppingInfo& Toppings::Get(int32_t id) const {
    if (Contains(id)) {
        return *_toppings[static_cast<size_t>(id)];
    }
    return *_toppings[TOMATO];
}

int32_t Toppings::GetCategoryPercentage(ToppingCategory category) const {
    auto slot = static_cast<size_t>(category);
    return slot < kCategorySlots ? _categoryPercentage[slot] : 0;
}

std::optional<std::string> Toppings::GetCategoryName(ToppingCategory category) const {
    auto slot = static_cast<size_t>(category);
    return slot < kCategorySlots ? _categoryName[slot] : std::nullopt;
}

std::optional<std::string> Toppings::AchievementText(const ToppingInfo& topping) const {
    if (!topping.AchievementLocked()) {
        return std::nullopt;
    }
    return GetCategoryName(topping.unlockCategoryAchievement);
}

std::vector<ToppingCategory> Toppings::GetCompleteSets(std::span<const int32_t> ids) const {
    std::vector<ToppingCategory> met;
    for (int32_t id : ids) {
        for (ToppingCategory category : Get(id).categories) {
            if (std::find(met.begin(), met.end(), category) == met.end()) {
                met.push_back(category);
            }
        }
    }
    std::vector<ToppingCategory> complete;
    for (ToppingCategory category : met) {
        auto count = std::count_if(ids.begin(), ids.end(), [&](int32_t id) {
            const std::vector<ToppingCategory>& categories = Get(id).categories;
            return std::find(categories.begin(), categories.end(), category) != categories.end();
        });
        if (count == 9) {
            complete.push_back(category);
        }
    }
    return complete;
}
