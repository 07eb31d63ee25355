// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/CoinState.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/KeptAside.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "save/Flags.h"
#include "save/Save.h"

namespace {

// The balance is a 32-bit integer. Rather than let a sum wrap a rich
// player's balance into debt, it stops at the ends of the range.
int32_t Clamp(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void CoinState::Load(::Save& save) {
    _keys = &save;
    // The game never takes more coins than there are, so a negative
    // balance is damage (another program, a hand-edited store). The store
    // cannot know that of an integer; here it is kept aside as a damaged
    // record is, and the player starts from none rather than in debt.
    const int32_t balance = GetCoins();
    if (balance < 0) {
        const std::string key = save.id() + "/" + Flags::COIN;
        const std::string aside = platform::KeptAside::Keep(platform::PreferenceStore::Current(),
                                                            key, "i:" + std::to_string(balance));
        platform::Log::Warning("Coins: the stored balance " + std::to_string(balance) +
                               " is negative; kept it as " + aside + " and started from 0");
        Keys().SetInt(Flags::COIN, 0);
    }
}

void CoinState::Save(::Save&) {}

void CoinState::Dispose() {}

int32_t CoinState::GetCoins() const {
    return Keys().GetInt(Flags::COIN);
}

void CoinState::IncreaseCoin(int32_t coins) {
    const int32_t balance = GetCoins();
    SetBalance(balance, Clamp(int64_t{balance} + coins));
}

bool CoinState::DecreaseCoin(int32_t coins) {
    int32_t balance = GetCoins();
    if (balance < coins) {
        return false;
    }
    SetBalance(balance, Clamp(int64_t{balance} - coins));
    return true;
}

void CoinState::SetBalance(int32_t from, int32_t to) {
    Keys().SetInt(Flags::COIN, to);
    if (onChange && to != from) {
        onChange(int64_t{to} - from);
    }
}

IFlagDictionnary& CoinState::Keys() const {
    if (_keys == nullptr) {
        throw std::logic_error("CoinState used before Load bound it to a save");
    }
    return *_keys;
}
