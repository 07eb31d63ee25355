// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/AchievementState.h"

#include <stdexcept>

#include "save/Save.h"
#include "toppings/Toppings.h"

// Keeps achievements as flags directly in the bound save, so Save and Dispose have nothing to do.
// Load must come first: the flag methods go through Keys, which throws until then. The save is not
// owned and must outlive its use here.
void AchievementState::Load(::Save& save) {
    _keys = &save;
}

void AchievementState::Save(::Save&) {}

void AchievementState::Dispose() {}

std::string AchievementState::Key(ToppingCategory category) {
    return "Achievement_" + ToString(category);
}

bool AchievementState::HasCompleted(ToppingCategory category) const {
    return Keys().HasFlag(Key(category));
}

void AchievementState::SignalCompleted(ToppingCategory category) {
    Keys().SetFlag(Key(category));
}

void AchievementState::Signal(std::span<const int32_t> toppings) {
    // A set completed before is signalled again, which just sets the same flag.
    for (ToppingCategory category : Toppings::toppings->GetCompleteSets(toppings)) {
        SignalCompleted(category);
    }
}

IFlagDictionnary& AchievementState::Keys() const {
    if (_keys == nullptr) {
        throw std::logic_error("AchievementState used before Load bound it to a save");
    }
    return *_keys;
}
