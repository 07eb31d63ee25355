// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "save/RecordCodec.h"
#include "save/State.h"
#include "toppings/AchievementState.h"
#include "toppings/CoinState.h"
#include "toppings/ToppingCategory.h"

// The toppings the player has bought and the nine that are equipped. Slot
// v - 1 of the equipment is the symbol of board value v. The model is the
// saved "topping" record; the coins and achievements it consults live in
// the save's keys.
class ToppingState : public State {
  public:
    // The key of the record in the preference store.
    static constexpr const char* RECORD = "topping";

    static constexpr int32_t SLOTS = 9;

    // The saved record. The field names are its stored form.
    class Model {
      public:
        // Tomato slice, red onion, black olive, brocolli, prawn, pineapple,
        // pepperoni, mushroom, ham: nine different toppings, all usable
        // without owning them.
        static constexpr std::array<int32_t, SLOTS> DEFAULT_EQUIPMENT = {30, 23, 2,  3, 21,
                                                                         20, 19, 18, 16};

        // An int32 array: the topping id equipped in each slot 0..8. Absent
        // in a fresh model or a record that lacks it.
        std::optional<std::vector<int32_t>> equippedToppings;
        // A list of int32: ids bought with coins, in the order they were
        // bought. Absent in a fresh model or a record that lacks it.
        std::optional<std::vector<int32_t>> ownedToppings;

        // Puts the default equipment in place of a missing one or one that
        // is not nine long, and an empty list in place of a missing owned
        // list. The ids themselves are kept as they are.
        void Validate();

        bool operator==(const Model&) const = default;
    };

    // Starts with the default equipment, as a fresh save does.
    ToppingState();

    void Load(::Save& save) override;
    void Save(::Save& save) override;
    void Dispose() override;

    bool IsEquipped(int32_t id) const;
    // Puts a usable topping that is not equipped yet into slot `rank`. The
    // topping it replaces stays owned. Answers false, changing nothing, for
    // a topping that is not usable or already equipped, or a slot out of range.
    bool Equip(int32_t rank, int32_t id);
    // Buys a topping that is not usable yet for its price. Answers false
    // when it is usable already or is no topping of the catalogue, and
    // false with needMoreCoins set when the balance is too small.
    bool BuyWithCoin(int32_t id, bool& needMoreCoins);
    // Unlocked by default, owned, or unlocked by its category's achievement.
    bool CanEquip(int32_t id) const;

    // The nine equipped ids in slot order, read from the model itself.
    std::span<const int32_t> GetToppings() const;
    // The id equipped in slot `number` (0..8); 0, the empty slot, outside that.
    int32_t GetToppingId(int32_t number) const;
    // The coin bonus in percent: the equipped toppings' own bonuses plus
    // the bonus of every complete category set.
    float GetToppingPercentage() const;
    // The categories that all nine equipped toppings share.
    std::vector<ToppingCategory> GetSets() const;
    // The sum of the set bonuses of GetSets(); 0 when there is none.
    int32_t GetToppingSetBonus() const;

    // The record as it will be saved; for the save inspector and tests.
    const Model& GetModel() const { return _model; }

    // Told what each purchase takes from the balance, as the save's own
    // coin state tells its changes.
    void OnCoinChange(std::function<void(int64_t change)> listener) {
        _coin.onChange = std::move(listener);
    }

  private:
    Model _model;
    CoinState _coin;                // the balance of the save this state was loaded from
    AchievementState _achievement;  // the achievements of that save
};

// The stored form of the "topping" record: the equipment as an int[] and
// the owned toppings as a List<int>, either of them null when absent.
template <>
struct record::Record<ToppingState::Model> {
    static constexpr const char* NAME = "ToppingState+Model";
    static auto Fields() {
        using M = ToppingState::Model;
        return std::tuple{
            record::Field("equippedToppings", &M::equippedToppings, record::AsArray{}),
            record::Field("ownedToppings", &M::ownedToppings)};
    }
};
