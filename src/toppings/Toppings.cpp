// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/Toppings.h"

#include <algorithm>
#include <initializer_list>

#include "platform/Translate.h"

// Builds the topping catalogue from two constant tables and answers lookups by id or category.
// Initialize makes its object the shared catalogue behind the static pointer and copies the rows
// into arrays indexed by id and by category; it must run before any lookup through Get. Get hides
// an unknown id behind the tomato slice, so Contains is the way to detect one. GetCompleteSets
// reads the toppings through Get to find the categories that nine ids share, and AchievementText
// joins a topping's lock to the category names.
Toppings* Toppings::toppings = nullptr;

namespace {

using platform::TrNoop;

// How a topping becomes usable. Initialize turns kDefault and kCoins into one flag each, while
// kAchievement sets neither: that lock shows only through the row's achievement category, so such
// a row must name one other than NONE.
enum Unlock { kDefault, kCoins, kAchievement };

// One topping as written in the table. The rows fill the members by position, so a change of order
// here needs the same change in every row; two neighbouring integers such as bonus and price would
// swap without a compile error.
struct Row {
    int32_t id = 0;
    // The three texts default to null, but a row must give them all, since Initialize assigns them
    // to std::string, which must not be given a null pointer. A topping without a description
    // therefore has "".
    const char* sprite = nullptr;
    const char* name = nullptr;
    const char* description = nullptr;
    // An initializer_list does not own its elements. They last as long as kRows because each row
    // is brace-initialised in place; Initialize copies them into a vector.
    std::initializer_list<ToppingCategory> categories;
    int32_t coinIncreasePercentage = 0;
    int32_t coinValue = 0;
    Unlock unlock = kDefault;
    ToppingCategory achievement{};
};

// clang-format off
using enum ToppingCategory;

// The never-bought toppings cost 88840..88890 so that the toppings screen,
// which sorts by price, lists them last and always in the same order.
const Row kRows[] = {
    {Toppings::BACON, "bacon", TrNoop("bacon"), TrNoop("from rasher with love"), {MEAT}, 10, 7500, kCoins, NONE},
    {Toppings::BLACK_OLIVE, "blackOlive", TrNoop("black olive"), TrNoop("for that salty kick"), {VEGETARIAN, CLASSIC}, 0, 0, kDefault, NONE},
    {Toppings::BROCOLLI, "brocolli", TrNoop("brocolli"), TrNoop("a.k.a. \"baby trees\""), {VEGETARIAN, RUSTIC}, 0, 0, kDefault, NONE},
    {Toppings::CAVIAR, "caviar", TrNoop("caviar"), TrNoop("for customers with expensive tastes"), {SEAFOOD, FANCY}, 18, 25000, kDefault, NONE},
    {Toppings::CHILLI_SQUID, "chilliSquid", TrNoop("sweet chilli squid"), TrNoop("deep fried calamari with a syrupy kick"), {SEAFOOD, SPICY}, 10, 15000, kCoins, NONE},
    {Toppings::CHORIZO, "chorizo", TrNoop("chorizo"), TrNoop("extra picante"), {MEAT, SPICY}, 8, 2000, kCoins, NONE},
    {Toppings::EGG_PLANT, "eggPlant", TrNoop("grilled eggplant"), TrNoop("rich with a soft, creamy texture"), {VEGETARIAN, RUSTIC}, 3, 500, kCoins, NONE},
    {Toppings::GARLIC, "garlic", TrNoop("garlic"), TrNoop("have a mint on standby"), {VEGETARIAN, RUSTIC}, 5, 800, kCoins, NONE},
    {Toppings::GOLDEN_BROCOLLI, "goldenBrocolli", TrNoop("golden brocolli"), TrNoop("money does grow on trees"), {VEGETARIAN, OTHER_WORLDLY}, 25, 88882, kDefault, NONE},
    {Toppings::GOLDEN_HAM, "goldenHam", TrNoop("golden ham"), "", {MEAT, OTHER_WORLDLY}, 25, 88887, kAchievement, RUSTIC},
    {Toppings::GOLDEN_JALAPENO, "goldenJalapeno", TrNoop("golden halapeno"), "", {SPICY, OTHER_WORLDLY}, 25, 88884, kAchievement, SPICY},
    {Toppings::GOLDEN_MUSHROOM, "goldenMushroom", TrNoop("golden mushroom"), "", {RUSTIC, OTHER_WORLDLY}, 25, 88886, kAchievement, VEGETARIAN},
    {Toppings::GOLDEN_OLIVE, "goldenOlive", TrNoop("golden olive"), "", {CLASSIC, OTHER_WORLDLY}, 25, 88883, kAchievement, CLASSIC},
    {Toppings::GOLDEN_PEPPERONI, "goldenPepperoni", TrNoop("golden pepperoni"), "", {MEAT, OTHER_WORLDLY}, 25, 88885, kAchievement, MEAT},
    {Toppings::GOLDEN_TOMATO, "goldenTomato", TrNoop("golden tomato"), TrNoop("a true pomo d'oro"), {VEGETARIAN, OTHER_WORLDLY}, 25, 88881, kDefault, NONE},
    {Toppings::HAM, "ham", TrNoop("ham"), TrNoop("cured to perfection"), {MEAT, RUSTIC}, 0, 0, kDefault, NONE},
    {Toppings::JALAPENO, "jalapeno", TrNoop("jalapeno"), TrNoop("feel the burn"), {VEGETARIAN, SPICY}, 5, 1200, kCoins, NONE},
    {Toppings::MUSHROOM, "mushroom", TrNoop("mushroom"), TrNoop("robust and hearty"), {VEGETARIAN, RUSTIC}, 0, 0, kDefault, NONE},
    {Toppings::PEPPERONI, "pepperoni", TrNoop("pepperoni"), TrNoop("a real crowd pleaser"), {MEAT, CLASSIC}, 0, 0, kDefault, NONE},
    {Toppings::PINEAPPLE, "pineapple", TrNoop("pineapple"), TrNoop("the controversial one"), {VEGETARIAN}, 0, 0, kDefault, NONE},
    {Toppings::PRAWN, "prawn", TrNoop("prawn"), TrNoop("the fruit of the sea"), {SEAFOOD, RUSTIC}, 0, 0, kDefault, NONE},
    {Toppings::QUAIL_EGG, "quailEgg", TrNoop("quail egg"), TrNoop("teeny tiny, adorable, delicious"), {MEAT, FANCY}, 15, 20000, kCoins, NONE},
    {Toppings::RED_ONION, "redOnion", TrNoop("red onion"), TrNoop("a vibrantly colored variety of onion"), {VEGETARIAN, CLASSIC}, 0, 0, kDefault, NONE},
    {Toppings::SALMON, "salmon", TrNoop("smoked salmon"), TrNoop("rich and flavorsome"), {SEAFOOD, FANCY}, 11, 16000, kDefault, NONE},
    {Toppings::SPINACH, "spinach", TrNoop("spinach"), TrNoop("mild and slighly sweet"), {VEGETARIAN, RUSTIC}, 3, 350, kCoins, NONE},
    {Toppings::STUFFED_OLIVE, "stuffedOlive", TrNoop("stuffed olive"), TrNoop("with sweet pimiento pepper"), {VEGETARIAN}, 1, 100, kCoins, NONE},
    {Toppings::SWEET_CORN, "sweetCorn", TrNoop("sweetcorn"), TrNoop("a-maize-ing"), {VEGETARIAN, CLASSIC}, 2, 250, kCoins, NONE},
    {Toppings::SWISS_CHEESE, "swissCheese", TrNoop("swiss cheese"), TrNoop("made from hole milk"), {CHEESE}, 8, 6000, kCoins, NONE},
    {Toppings::TANDOORI_CHICKEN, "tandooriChicken", TrNoop("tandoori chicken"), TrNoop("marniated in spices, yoghurt and lime"), {MEAT, SPICY}, 9, 6250, kCoins, NONE},
    {Toppings::TOMATO, "tomato", TrNoop("tomato slice"), TrNoop("sweet and tangy"), {VEGETARIAN, CLASSIC}, 0, 0, kDefault, NONE},
    {Toppings::UNUSUAL_MUSHROOM, "unusualMushroom", TrNoop("unusual mushroom"), TrNoop("truly a one-up on all the other mushrooms"), {VEGETARIAN, OTHER_WORLDLY}, 20, 88840, kDefault, NONE},
    {Toppings::ANCHOVY, "anchovy", TrNoop("anchovy"), TrNoop("the definitive seafood pizza topping"), {SEAFOOD, CLASSIC}, 4, 500, kCoins, NONE},
    {Toppings::BELL_PEPPER, "bellPepper", TrNoop("bell pepper"), TrNoop("sweet and crunchy"), {VEGETARIAN, CLASSIC}, 4, 750, kCoins, NONE},
    {Toppings::MOZZARELLA_BALL, "mozzarellaBall", TrNoop("mozzarella ball"), TrNoop("for that perfect stretchy cheese effect"), {CHEESE, CLASSIC}, 5, 1000, kCoins, NONE},
    {Toppings::ARUGULA, "arugula", TrNoop("arugula"), TrNoop("crisp and peppery"), {VEGETARIAN, CLASSIC}, 5, 2250, kCoins, NONE},
    {Toppings::SQUEEZY_CHEESE, "squeezyCheese", TrNoop("squeezy cheese"), TrNoop("it tastes as good as it looks ..."), {CHEESE}, 0, 3000, kCoins, NONE},
    {Toppings::COD, "cod", TrNoop("cod"), TrNoop("lightly fried fish fillets"), {SEAFOOD, RUSTIC}, 5, 4000, kCoins, NONE},
    {Toppings::SMOKED_CHEESE, "smokedCheese", TrNoop("smoked cheese"), TrNoop("from rural Bavaria"), {CHEESE}, 5, 4750, kCoins, NONE},
    {Toppings::CURRIED_GOAT, "curriedGoat", TrNoop("curried goat"), TrNoop("prepared with fiery scotch bonnet peppers"), {MEAT, SPICY}, 6, 5500, kCoins, NONE},
    {Toppings::TURKEY_DINOSAURS, "turkeyDinosaurs", TrNoop("turkey dinosaurs"), TrNoop("we spared some expense"), {MEAT}, 0, 6500, kCoins, NONE},
    {Toppings::HALLOUMI, "halloumi", TrNoop("halloumi"), TrNoop("officially the world's squeakiest cheese"), {CHEESE}, 9, 6750, kCoins, NONE},
    {Toppings::FIRECRACKER_TOFU, "firecrackerTofu", TrNoop("firecracker tofu"), TrNoop("it's soy delicious"), {VEGETARIAN, SPICY}, 9, 7000, kCoins, NONE},
    {Toppings::CHILLI_CHEESE, "chilliCheese", TrNoop("chilli cheese"), TrNoop("contains finely chopper serrano peppers"), {CHEESE, SPICY}, 10, 8250, kCoins, NONE},
    {Toppings::RED_SAVINA_HABANERO, "redSavinaHabanero", TrNoop("red savina habanero"), TrNoop("insanely hot - over 500,000 scovilles"), {VEGETARIAN, SPICY}, 11, 15500, kCoins, NONE},
    {Toppings::GORGONZOLA, "gorgonzola", TrNoop("gorgonzola"), TrNoop("a very cultured cheese"), {CHEESE}, 11, 17500, kCoins, NONE},
    {Toppings::FRIED_SOFT_SHEEL_CRAB, "friedSoftSheelCrab", TrNoop("fried soft-shell crab"), TrNoop("in a crispy tempura batter"), {SEAFOOD}, 12, 18000, kCoins, NONE},
    {Toppings::PAN_SEARED_SCALLOPS, "panSearedScallops", TrNoop("pan-seared scallops"), TrNoop("sweet, buttery and delicate"), {SEAFOOD, FANCY}, 13, 21000, kCoins, NONE},
    {Toppings::VENISON, "venison", TrNoop("venison"), TrNoop("that's nice deer"), {MEAT, FANCY}, 14, 22000, kCoins, NONE},
    {Toppings::TRUFFLE_SLICE, "truffleSlice", TrNoop("truffle slice"), TrNoop("a highly prized and exclusive delicacy"), {VEGETARIAN, FANCY}, 19, 30000, kCoins, NONE},
    {Toppings::BLOWFISH_SASHIMI, "blowfishSashimi", TrNoop("blowfish sashimi"), TrNoop("fan-fugu-tastic"), {SEAFOOD, FANCY}, 22, 40000, kCoins, NONE},
    {Toppings::MOOSE_CHESE, "mooseCheese", TrNoop("moose cheese"), TrNoop("a moose once bit my sister"), {CHEESE, FANCY}, 22, 42000, kCoins, NONE},
    {Toppings::LOBSTER_TAIL_THERMIDOR, "lobsterTailThermidor", TrNoop("lobster-tail thermidor"), TrNoop("not suitable for microwave ovens"), {SEAFOOD, FANCY}, 25, 60000, kCoins, NONE},
    {Toppings::GOLDEN_CHEESE, "goldenCheese", TrNoop("golden cheese"), "", {CHEESE, OTHER_WORLDLY}, 25, 88888, kAchievement, CHEESE},
    {Toppings::GOLDEN_SHRIMP, "goldenShrimp", TrNoop("golden shrimp"), "", {SEAFOOD, OTHER_WORLDLY}, 25, 88889, kAchievement, SEAFOOD},
    {Toppings::GOLDEN_CAVIAR, "goldenCaviar", TrNoop("golden caviar"), "", {FANCY, OTHER_WORLDLY}, 25, 88890, kAchievement, FANCY},
    {Toppings::SPICY_MEATBALL, "spicyMeatball", TrNoop("spicy meatball"), TrNoop("mamma mia!"), {MEAT, SPICY}, 10, 9500, kCoins, NONE},
    {Toppings::GOAT_CHEESE, "goatsCheese", TrNoop("goat's cheese"), TrNoop("greatest of all toppings"), {CHEESE, RUSTIC}, 10, 8750, kCoins, NONE},
    {Toppings::STRANGE_EGG, "strangeEgg", TrNoop("strange egg"), TrNoop("how do you like your eggs? I like mine with a hug"), {MEAT, OTHER_WORLDLY}, 20, 88850, kDefault, NONE},
};

// The set bonus and display name of one category. ToppingState adds the percentage once when the
// set is complete, on top of the toppings' own bonuses.
struct CategoryRow {
    ToppingCategory category;
    int32_t percentage;
    const char* name;
};

// NONE has no row, so its percentage stays 0 and its name absent. The order of the rows is free,
// because each is stored under its category's number.
const CategoryRow kCategories[] = {
    {ToppingCategory::VEGETARIAN, 10, TrNoop("vegetarian")},
    {ToppingCategory::MEAT, 20, TrNoop("meat")},
    {ToppingCategory::CLASSIC, 5, TrNoop("classic")},
    {ToppingCategory::CHEESE, 15, TrNoop("cheese")},
    {ToppingCategory::RUSTIC, 25, TrNoop("rustic")},
    {ToppingCategory::SPICY, 30, TrNoop("spicy")},
    {ToppingCategory::SEAFOOD, 35, TrNoop("seafood")},
    {ToppingCategory::FANCY, 40, TrNoop("fancy")},
    {ToppingCategory::OTHER_WORLDLY, 50, TrNoop("other-worldly")},
};
// clang-format on

}  // namespace

// Clears the shared pointer only while it points to this object, so destroying an older catalogue
// leaves a newer one in use.
Toppings::~Toppings() {
    if (toppings == this) {
        toppings = nullptr;
    }
}

// Rebuilds everything from the tables, so a second call gives the same catalogue but destroys the
// old records: references from an earlier Get no longer hold. The object must then stay at its
// address, because the shared pointer refers to it.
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
        // The id is used as an index without a range check, so a new row needs an id from 0 to
        // kSlots - 1. Of two rows with the same id, only the later would remain.
        _toppings[static_cast<size_t>(row.id)] = std::move(info);
    }
    // A record's id is its slot, whatever the row said.
    for (size_t slot = 0; slot < kSlots; ++slot) {
        // Slots without a row stay empty, which is what Contains tests. The loop above does not
        // set info.id, so without this step the records would all keep id 0.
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

// The range tests stand before the lookup, so any int32 may be asked about, including an id read
// from a save. An id within range is still unknown when no row filled its slot.
bool Toppings::Contains(int32_t id) const {
    return id >= 0 && static_cast<size_t>(id) < kSlots && _toppings[static_cast<size_t>(id)];
}

// An unknown id reads as the tomato slice, with bonus 0, price 0 and the categories VEGETARIAN and
// CLASSIC, so it also counts towards those two sets. Callers for whom that matters ask Contains
// first, as CanEquip and BuyWithCoin do. The fallback relies on the TOMATO row being in the table.
const ToppingInfo& Toppings::Get(int32_t id) const {
    if (Contains(id)) {
        return *_toppings[static_cast<size_t>(id)];
    }
    return *_toppings[TOMATO];
}

int32_t Toppings::GetCategoryPercentage(ToppingCategory category) const {
    // A negative value becomes a huge size_t, so the single upper bound rejects values on both
    // sides of the range.
    auto slot = static_cast<size_t>(category);
    return slot < kCategorySlots ? _categoryPercentage[slot] : 0;
}

// Absent for NONE, which has no row, and for a value beyond the array. The caller gets a copy of
// the name.
std::optional<std::string> Toppings::GetCategoryName(ToppingCategory category) const {
    auto slot = static_cast<size_t>(category);
    return slot < kCategorySlots ? _categoryName[slot] : std::nullopt;
}

// Names the category whose achievement opens the topping, which need not be one of its own: golden
// ham belongs to MEAT and OTHER_WORLDLY, but its lock is RUSTIC, so it gets that category's name.
std::optional<std::string> Toppings::AchievementText(const ToppingInfo& topping) const {
    if (!topping.AchievementLocked()) {
        return std::nullopt;
    }
    return GetCategoryName(topping.unlockCategoryAchievement);
}

// Works in two passes: it collects the categories met, then keeps those that nine ids carry. In
// the default equipment VEGETARIAN comes closest with six (tomato slice, red onion, black olive,
// brocolli, pineapple and mushroom), so the result is empty.
std::vector<ToppingCategory> Toppings::GetCompleteSets(std::span<const int32_t> ids) const {
    std::vector<ToppingCategory> met;
    for (int32_t id : ids) {
        for (ToppingCategory category : Get(id).categories) {
            // Listing a category once keeps its set bonus from being added twice. The order of
            // first meeting carries over to the result, and Reward::Compute takes the front entry
            // as the set it reports.
            if (std::find(met.begin(), met.end(), category) == met.end()) {
                met.push_back(category);
            }
        }
    }
    std::vector<ToppingCategory> complete;
    for (ToppingCategory category : met) {
        // Counts positions rather than different toppings, so an id given twice counts twice.
        auto count = std::count_if(ids.begin(), ids.end(), [&](int32_t id) {
            const std::vector<ToppingCategory>& categories = Get(id).categories;
            return std::find(categories.begin(), categories.end(), category) != categories.end();
        });
        // Nine matches ToppingState::SLOTS, so a span of fewer ids completes no set.
        if (count == 9) {
            complete.push_back(category);
        }
    }
    return complete;
}
