// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "save/State.h"

class IFlagDictionnary;

// The player's coin balance. It lives in the save's "COIN" integer and is
// written the moment it changes, so there is nothing to load or save: Load
// only binds the state to the save it works on.
class CoinState : public State {
  public:
    void Load(::Save& save) override;
    void Save(::Save& save) override;
    void Dispose() override;

    int32_t GetCoins() const;
    void IncreaseCoin(int32_t coins);
    // Takes the coins when the balance covers them; otherwise answers false
    // and leaves the balance as it was.
    bool DecreaseCoin(int32_t coins);

    // Told how much every earning or spending moved the balance, inside the
    // same write, so that a ledger of coins kept elsewhere stays in step.
    std::function<void(int64_t change)> onChange;

  private:
    IFlagDictionnary& Keys() const;
    void SetBalance(int32_t from, int32_t to);

    IFlagDictionnary* _keys = nullptr;
};
