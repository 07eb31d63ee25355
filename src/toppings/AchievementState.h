// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "save/State.h"
#include "toppings/ToppingCategory.h"

class IFlagDictionnary;

// The nine category achievements, one flag each in the save
// ("Achievement_VEGETARIAN"...). Completed achievements are never revoked.
// Like the coins, they are written at once; Load only binds the save.
class AchievementState : public State {
  public:
    void Load(::Save& save) override;
    void Save(::Save& save) override;
    void Dispose() override;

    // The save key of a category's achievement.
    static std::string Key(ToppingCategory category);

    bool HasCompleted(ToppingCategory category) const;
    void SignalCompleted(ToppingCategory category);
    // Completes every category that exactly nine of the given toppings
    // share: called with the equipped toppings when a win is claimed.
    void Signal(std::span<const int32_t> toppings);

  private:
    IFlagDictionnary& Keys() const;

    IFlagDictionnary* _keys = nullptr;
};
