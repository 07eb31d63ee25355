// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "save/State.h"
#include "toppings/CoinState.h"

class IFlagDictionnary;

// The gift of 500 coins, at most once a day. The time of the last gift is
// the save's "LAST_DAILY_GIFT_COIN" integer, written when the gift is given.
//
// Times are 32-bit counts of seconds, and that count wraps in January 2038.
// The gap between two times is therefore taken modulo 2^32, which stays
// right across the wrap for any two times less than 68 years apart.
class DailyGiftState : public State {
  public:
    static constexpr int32_t DAY = 86400;  // seconds between two gifts
    static constexpr int32_t GIFT = 500;   // coins per gift

    void Load(::Save& save) override;
    void Save(::Save& save) override;
    void Dispose() override;

    // More than a day has passed since the last gift, or there never was one.
    bool CanCollectCoins() const;
    // Gives the gift when CanCollectCoins allows it.
    void CollectCoins();

    // The current UTC time in whole seconds since 1970-01-01, truncated
    // towards zero and kept to its low 32 bits (from 2038-01-19 03:14:08 on
    // it reads negative).
    static int32_t GetTime();

    // Told what the gift adds to the balance, as the save's own coin state
    // tells its changes.
    void OnCoinChange(std::function<void(int64_t change)> listener) {
        _coin.onChange = std::move(listener);
    }

  private:
    IFlagDictionnary& Keys() const;
    // Seconds from `since` to now, modulo 2^32 (negative: `since` is ahead).
    static int32_t Elapsed(int32_t since);

    IFlagDictionnary* _keys = nullptr;
    CoinState _coin;  // the coin balance of the same save
};
