// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/ToppingState.h"

#include <algorithm>

#include "save/Save.h"
#include "toppings/Toppings.h"

// Holds the equipped and bought toppings, decides which are usable and adds up their coin bonus.
// The constructor and Load both run Validate, which fills the two optional lists that the other
// methods dereference unchecked. Prices, bonuses and sets come from the shared Toppings catalogue,
// which must be initialised before they are asked for. A purchase makes CanEquip true for a
// topping, and Equip requires that.
void ToppingState::Model::Validate() {
    if (!equippedToppings || equippedToppings->size() != SLOTS) {
        equippedToppings.emplace(DEFAULT_EQUIPMENT.begin(), DEFAULT_EQUIPMENT.end());
    }
    if (!ownedToppings) {
        ownedToppings.emplace();
    }
}

ToppingState::ToppingState() {
    _model.Validate();
}

void ToppingState::Load(::Save& save) {
    _coin.Load(save);
    _achievement.Load(save);
    // Without a stored record this is an empty Model, which Validate turns into the default
    // equipment and an empty owned list.
    _model = save.Load<Model>(RECORD).value_or(Model{});
    _model.Validate();
}

void ToppingState::Save(::Save& save) {
    save.Store(RECORD, _model);
}

void ToppingState::Dispose() {}

bool ToppingState::IsEquipped(int32_t id) const {
    std::span<const int32_t> equipped = GetToppings();
    return std::find(equipped.begin(), equipped.end(), id) != equipped.end();
}

bool ToppingState::Equip(int32_t rank, int32_t id) {
    // Every test comes before the write. Refusing an id already equipped keeps one topping from
    // standing for two board values.
    if (rank < 0 || rank >= SLOTS || !CanEquip(id) || IsEquipped(id)) {
        return false;
    }
    (*_model.equippedToppings)[static_cast<size_t>(rank)] = id;
    return true;
}

bool ToppingState::BuyWithCoin(int32_t id, bool& needMoreCoins) {
    needMoreCoins = false;
    // An id outside the catalogue would be looked up as the free tomato
    // slice and "bought" for nothing.
    if (!Toppings::toppings->Contains(id) || CanEquip(id)) {
        return false;
    }
    if (!_coin.DecreaseCoin(Toppings::toppings->Get(id).coinValue)) {
        needMoreCoins = true;
        return false;
    }
    // Recorded only after the payment went through, so a refused payment leaves the owned list as
    // it was.
    _model.ownedToppings->push_back(id);
    return true;
}

bool ToppingState::CanEquip(int32_t id) const {
    // Only toppings of the catalogue: the tomato slice that stands in for
    // an unknown id must not let that id onto the board.
    if (!Toppings::toppings->Contains(id)) {
        return false;
    }
    const ToppingInfo& info = Toppings::toppings->Get(id);
    if (info.unlockedByDefault) {
        return true;
    }
    const std::vector<int32_t>& owned = *_model.ownedToppings;
    if (std::find(owned.begin(), owned.end(), id) != owned.end()) {
        return true;
    }
    // The lock is tested first so that HasCompleted is not asked about NONE.
    return info.AchievementLocked() && _achievement.HasCompleted(info.unlockCategoryAchievement);
}

// The span views the model's own vector, so it must not be kept across a Load, which replaces the
// model.
std::span<const int32_t> ToppingState::GetToppings() const {
    return *_model.equippedToppings;
}

int32_t ToppingState::GetToppingId(int32_t number) const {
    if (number < 0 || number >= SLOTS) {
        return 0;
    }
    return (*_model.equippedToppings)[static_cast<size_t>(number)];
}

// Adds whole numbers and converts at the end. The nine cheeses other than golden cheese give 80 of
// their own plus 15 for the set, so 95.
float ToppingState::GetToppingPercentage() const {
    int32_t total = GetToppingSetBonus();
    for (int32_t id : GetToppings()) {
        total += Toppings::toppings->Get(id).coinIncreasePercentage;
    }
    return static_cast<float>(total);
}

std::vector<ToppingCategory> ToppingState::GetSets() const {
    return Toppings::toppings->GetCompleteSets(GetToppings());
}

int32_t ToppingState::GetToppingSetBonus() const {
    int32_t bonus = 0;
    for (ToppingCategory category : GetSets()) {
        bonus += Toppings::toppings->GetCategoryPercentage(category);
    }
    return bonus;
}
