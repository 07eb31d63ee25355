// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/ToppingState.h"

#include <gtest/gtest.h>

#include <vector>

#include "SaveFixture.h"
#include "platform/Log.h"
#include "platform/UtcClock.h"
#include "toppings/AchievementState.h"
#include "toppings/CoinState.h"
#include "toppings/DailyGiftState.h"

namespace {

using enum ToppingCategory;

// Drives ToppingState through its whole life on an in-memory save: loading a fresh, older,
// incomplete or unreadable record, buying with coins, equipping slots, summing bonuses and reading
// everything back in a second session. The equipment is nine ids whose position is the slot, and
// the bought ids form a separate list. Purchases draw on the balance that CoinState keeps in the
// same save, and the last test adds achievements and the daily gift. Most expectations are
// measured against this default equipment.
const std::vector<int32_t> kDefault = {30, 23, 2, 3, 21, 20, 19, 18, 16};

// A span has no equality operator, so the ids are copied into a vector that EXPECT_EQ can compare
// and print.
std::vector<int32_t> Ids(std::span<const int32_t> ids) {
    return {ids.begin(), ids.end()};
}

class ToppingStateTest : public SaveFixture {
  protected:
    // Both states are loaded from one save, so coins added through one can be spent through the
    // other.
    ToppingStateTest() {
        toppings.Load(save);
        coins.Load(save);
    }

    // Stores a record as a save of an earlier session would have, and loads it.
    void LoadRecord(const ToppingState::Model& record) {
        // Storing has to come first: Load then replaces the model that the constructor loaded from
        // the empty store.
        save.Store(ToppingState::RECORD, record);
        toppings.Load(save);
    }

    // As a member it is already capturing when the constructor's body calls Load.
    platform::Log::Capture log;  // a fresh save warns that no record exists yet
    ToppingState toppings;
    CoinState coins;
};

// The "topping" record as it is stored: the default equipment as an int[]
// and two bought toppings as a List<int>. Records already on players'
// devices must keep reading, so this text must never change by accident.
const char* const kStoredRecord =
    "AAEAAAD/////AQAAAAAAAAAMAgAAAEVTdWRva3VQaXp6ZXJpYSwgVmVyc2lvbj0xLjAuMC4w"
    "LCBDdWx0dXJlPW5ldXRyYWwsIFB1YmxpY0tleVRva2VuPW51bGwFAQAAABJUb3BwaW5nU3Rh"
    "dGUrTW9kZWwCAAAAEGVxdWlwcGVkVG9wcGluZ3MNb3duZWRUb3BwaW5ncwcDCH5TeXN0ZW0u"
    "Q29sbGVjdGlvbnMuR2VuZXJpYy5MaXN0YDFbW1N5c3RlbS5JbnQzMiwgbXNjb3JsaWIsIFZl"
    "cnNpb249NC4wLjAuMCwgQ3VsdHVyZT1uZXV0cmFsLCBQdWJsaWNLZXlUb2tlbj1iNzdhNWM1"
    "NjE5MzRlMDg5XV0CAAAACQMAAAAJBAAAAA8DAAAACQAAAAgeAAAAFwAAAAIAAAADAAAAFQAA"
    "ABQAAAATAAAAEgAAABAAAAAEBAAAAH5TeXN0ZW0uQ29sbGVjdGlvbnMuR2VuZXJpYy5MaXN0"
    "YDFbW1N5c3RlbS5JbnQzMiwgbXNjb3JsaWIsIFZlcnNpb249NC4wLjAuMCwgQ3VsdHVyZT1u"
    "ZXV0cmFsLCBQdWJsaWNLZXlUb2tlbj1iNzdhNWM1NjE5MzRlMDg5XV0DAAAABl9pdGVtcwVf"
    "c2l6ZQhfdmVyc2lvbgcAAAgICAkFAAAAAgAAAAIAAAAPBQAAAAQAAAAIAQAAAAYAAAAAAAAA"
    "AAAAAAs=";

}  // namespace

TEST_F(ToppingStateTest, StoredRecordKeepsItsForm) {
    ToppingState::Model record;
    record.equippedToppings = kDefault;
    record.ownedToppings = std::vector<int32_t>{Toppings::BACON, Toppings::CHORIZO};
    save.Store(ToppingState::RECORD, record);
    // The record's key has no "default-save/" prefix, unlike the integers that Stored reads.
    EXPECT_EQ(store.GetString("topping"), kStoredRecord);

    // Writes the literal itself, so reading is checked on its own and not on whatever Store has
    // just produced.
    store.SetString("topping", kStoredRecord);
    EXPECT_EQ(save.Load<ToppingState::Model>(ToppingState::RECORD), record);
}

TEST_F(ToppingStateTest, FreshSaveEquipsTheNineDefaultsWithNoBonus) {
    EXPECT_EQ(Ids(toppings.GetToppings()), kDefault);
    EXPECT_TRUE(toppings.GetModel().ownedToppings->empty());
    // Board value 1 is drawn with slot 0: the tomato slice.
    EXPECT_EQ(toppings.GetToppingId(0), Toppings::TOMATO);
    // Slots count from 0, so 8 is the last of the nine.
    EXPECT_EQ(toppings.GetToppingId(8), Toppings::HAM);
    EXPECT_TRUE(toppings.GetSets().empty());
    EXPECT_EQ(toppings.GetToppingSetBonus(), 0);
    EXPECT_EQ(toppings.GetToppingPercentage(), 0.0f);
    for (int32_t id : kDefault) {
        EXPECT_TRUE(toppings.IsEquipped(id)) << id;
        EXPECT_TRUE(toppings.CanEquip(id)) << id;
    }
    EXPECT_FALSE(toppings.IsEquipped(Toppings::BACON));
}

TEST_F(ToppingStateTest, VegetarianEquipmentIsWorthSixteenPercent) {
    ToppingState::Model record;
    // The defaults with 21, 19 and 16 replaced by 26, 27 and 25, which raises the vegetarian
    // toppings from six to the nine a set needs.
    record.equippedToppings = {30, 23, 2, 3, 20, 18, 26, 27, 25};
    LoadRecord(record);
    EXPECT_EQ(toppings.GetSets(), std::vector<ToppingCategory>{VEGETARIAN});
    EXPECT_EQ(toppings.GetToppingSetBonus(), 10);
    // The set's 10 plus 6 from single toppings gives 16.
    EXPECT_EQ(toppings.GetToppingPercentage(), 16.0f);  // 1 + 2 + 3 from the toppings
}

TEST_F(ToppingStateTest, EveryCompleteSetAddsItsBonus) {
    // Only a damaged save equips one topping nine times; black olive is
    // vegetarian and classic, so both sets count: 10 + 5.
    ToppingState::Model record;
    record.equippedToppings = std::vector<int32_t>(9, Toppings::BLACK_OLIVE);
    LoadRecord(record);
    EXPECT_EQ(toppings.GetSets(), (std::vector<ToppingCategory>{VEGETARIAN, CLASSIC}));
    // 10 + 5 is the whole amount: the nine olives add nothing of their own.
    EXPECT_EQ(toppings.GetToppingPercentage(), 15.0f);
}

TEST_F(ToppingStateTest,
       BuyingBaconAtSevenThousandFourHundredNinetyNineAndAtSevenThousandFiveHundred) {
    bool needMoreCoins = false;
    // One coin short of the price.
    coins.IncreaseCoin(7499);
    EXPECT_FALSE(toppings.BuyWithCoin(Toppings::BACON, needMoreCoins));
    // The flag tells a lack of coins from the other refusals, which also return false but leave it
    // false.
    EXPECT_TRUE(needMoreCoins);
    EXPECT_EQ(coins.GetCoins(), 7499);
    EXPECT_FALSE(toppings.CanEquip(Toppings::BACON));
    EXPECT_FALSE(toppings.Equip(4, Toppings::BACON));

    // Brings the balance to exactly 7500; a balance equal to the price is enough and leaves 0.
    coins.IncreaseCoin(1);
    EXPECT_TRUE(toppings.BuyWithCoin(Toppings::BACON, needMoreCoins));
    EXPECT_FALSE(needMoreCoins);
    EXPECT_EQ(coins.GetCoins(), 0);
    EXPECT_EQ(*toppings.GetModel().ownedToppings, std::vector<int32_t>{Toppings::BACON});
    // Buying does not equip; equipping then replaces prawn in slot 4.
    EXPECT_FALSE(toppings.IsEquipped(Toppings::BACON));
    EXPECT_TRUE(toppings.Equip(4, Toppings::BACON));
    EXPECT_EQ(toppings.GetToppingId(4), Toppings::BACON);
    EXPECT_FALSE(toppings.IsEquipped(Toppings::PRAWN));
}

TEST_F(ToppingStateTest, BuyingWhatIsUsableOrUnknownTakesNoCoins) {
    coins.IncreaseCoin(100000);
    // Starts as true so that a false seen later must have been written by the call.
    bool needMoreCoins = true;
    ASSERT_TRUE(toppings.BuyWithCoin(Toppings::STUFFED_OLIVE, needMoreCoins));
    // Read after the purchase, so the final comparison does not depend on what the olive costs.
    const int32_t balance = coins.GetCoins();
    // Unlocked by default, owned already, and ids the catalogue does not
    // hold (0 and 59 would otherwise be priced as the free tomato slice).
    for (int32_t id : {Toppings::BLACK_OLIVE, Toppings::STUFFED_OLIVE, 0, 59, -1, 1000}) {
        // Set again for each id: a refusal that returned without writing the flag would leave true
        // and fail.
        needMoreCoins = true;
        EXPECT_FALSE(toppings.BuyWithCoin(id, needMoreCoins)) << id;
        EXPECT_FALSE(needMoreCoins) << id;
    }
    EXPECT_EQ(coins.GetCoins(), balance);
    EXPECT_EQ(*toppings.GetModel().ownedToppings, std::vector<int32_t>{Toppings::STUFFED_OLIVE});
}

TEST_F(ToppingStateTest, EquipRefusesWithoutChangingAnything) {
    struct Case {
        const char* what;
        int32_t rank;
        int32_t id;
    };
    // Each row breaks one condition and keeps the others valid. Caviar, for example, is usable and
    // not equipped, so only the slots -1 and 9 can be the cause of its refusals.
    const Case cases[] = {
        {"already equipped in another slot", 0, Toppings::RED_ONION},
        {"already equipped in that very slot", 1, Toppings::RED_ONION},
        {"bought with coins, not owned", 0, Toppings::BACON},
        {"locked by an achievement", 0, Toppings::GOLDEN_HAM},
        {"empty slot of the catalogue", 0, 0},
        {"id outside the catalogue", 0, 59},
        {"slot before the first", -1, Toppings::CAVIAR},
        {"slot after the last", 9, Toppings::CAVIAR},
    };
    for (const Case& c : cases) {
        // No reset is needed between rows, because a refused call has to leave the defaults in
        // place for the next one.
        EXPECT_FALSE(toppings.Equip(c.rank, c.id)) << c.what;
        EXPECT_EQ(Ids(toppings.GetToppings()), kDefault) << c.what;
    }
    // Caviar is unlocked by default and not equipped: it may go anywhere.
    EXPECT_TRUE(toppings.Equip(8, Toppings::CAVIAR));
    EXPECT_EQ(toppings.GetToppingId(8), Toppings::CAVIAR);
    // Reading past the last slot gives 0, the id of an empty catalogue slot, and not an error.
    EXPECT_EQ(toppings.GetToppingId(9), 0);
}

TEST_F(ToppingStateTest, LoadRepairsWhatARecordLacks) {
    struct Case {
        const char* what;
        ToppingState::Model record;
        std::vector<int32_t> equipped;
        std::vector<int32_t> owned;
    };
    // Differs from the defaults in slot 0 alone, 1 instead of 30, so equipment that was kept can
    // be told from equipment that was replaced.
    const std::vector<int32_t> custom = {1, 23, 2, 3, 21, 20, 19, 18, 16};
    // The two lists are repaired independently: equipment of the wrong length gives way to the
    // defaults while the owned ids stay, and a missing owned list becomes empty while the
    // equipment stays. Ten slots are not cut to nine, as ten times id 2 ends as the defaults.
    const Case cases[] = {
        {"four slots only",
         {std::vector<int32_t>{30, 23, 2, 3}, std::vector<int32_t>{1, 6}},
         kDefault,
         {1, 6}},
        {"ten slots", {std::vector<int32_t>(10, 2), std::vector<int32_t>{}}, kDefault, {}},
        {"no equipment", {std::nullopt, std::vector<int32_t>{5}}, kDefault, {5}},
        {"no owned list", {custom, std::nullopt}, custom, {}},
    };
    for (const Case& c : cases) {
        LoadRecord(c.record);
        EXPECT_EQ(Ids(toppings.GetToppings()), c.equipped) << c.what;
        EXPECT_EQ(*toppings.GetModel().ownedToppings, c.owned) << c.what;
    }
}

TEST_F(ToppingStateTest, UnreadableRecordStartsAfresh) {
    // Written straight to the store, since Store would only produce a well-formed record.
    store.SetString("topping", "not a record");
    toppings.Load(save);
    EXPECT_EQ(Ids(toppings.GetToppings()), kDefault);
    EXPECT_TRUE(toppings.GetModel().ownedToppings->empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[CACHE - topping] Load failed."));
}

TEST_F(ToppingStateTest, SavedProgressSurvivesARestart) {
    AchievementState achievements;
    DailyGiftState gift;
    achievements.Load(save);
    gift.Load(save);

    // Created before the gift is collected, so the stored gift time is this fixed second and the
    // day can be measured exactly below.
    platform::UtcClock::Manual clock(int64_t{1'766'448'000});
    gift.CollectCoins();  // 500
    // 500 + 9500 makes 10000, enough for both purchases, which cost 9600 together.
    coins.IncreaseCoin(9500);
    bool needMoreCoins = false;
    ASSERT_TRUE(toppings.BuyWithCoin(Toppings::SPICY_MEATBALL, needMoreCoins));
    ASSERT_TRUE(toppings.BuyWithCoin(Toppings::STUFFED_OLIVE, needMoreCoins));
    // Both toppings have to be bought before this point, as Equip refuses what is locked and not
    // owned.
    ASSERT_TRUE(toppings.Equip(6, Toppings::STUFFED_OLIVE));
    ASSERT_TRUE(toppings.Equip(0, Toppings::SPICY_MEATBALL));
    achievements.SignalCompleted(SEAFOOD);
    // Done before the new states load, so that the record they read holds both purchases and both
    // changed slots.
    toppings.Save(save);

    // A new session: new states over the same store.
    Save reopened("default-save");
    ToppingState toppingsAgain;
    CoinState coinsAgain;
    AchievementState achievementsAgain;
    DailyGiftState giftAgain;
    // The element type is spelled out because the four pointers have different types and none
    // could be deduced.
    for (State* state : std::initializer_list<State*>{&toppingsAgain, &coinsAgain,
                                                      &achievementsAgain, &giftAgain}) {
        state->Load(reopened);
    }
    EXPECT_EQ(Ids(toppingsAgain.GetToppings()),
              (std::vector<int32_t>{Toppings::SPICY_MEATBALL, 23, 2, 3, 21, 20,
                                    Toppings::STUFFED_OLIVE, 18, 16}));
    EXPECT_EQ(*toppingsAgain.GetModel().ownedToppings,
              (std::vector<int32_t>{Toppings::SPICY_MEATBALL, Toppings::STUFFED_OLIVE}));
    // Gift and income less the two prices: 400 coins.
    EXPECT_EQ(coinsAgain.GetCoins(), 500 + 9500 - 9500 - 100);
    EXPECT_TRUE(achievementsAgain.HasCompleted(SEAFOOD));
    EXPECT_FALSE(achievementsAgain.HasCompleted(CHEESE));
    // Opened by the SEAFOOD achievement alone; the shrimp is not in the owned list checked above.
    EXPECT_TRUE(toppingsAgain.CanEquip(Toppings::GOLDEN_SHRIMP));
    // The clock has not moved since the gift was taken, so the new session must find the stored
    // time.
    EXPECT_FALSE(giftAgain.CanCollectCoins());
    // One second more than a day, because exactly 86400 seconds is not yet enough.
    clock.Advance(std::chrono::seconds(86401));
    EXPECT_TRUE(giftAgain.CanCollectCoins());
}
