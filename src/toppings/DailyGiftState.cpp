// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/DailyGiftState.h"

#include <chrono>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/UtcClock.h"
#include "save/Flags.h"
#include "save/Save.h"

void DailyGiftState::Load(::Save& save) {
    _keys = &save;
    _coin.Load(save);
    // A last gift more than a day ahead was given under a wrong clock (one
    // start dated 2040 would otherwise block the gift until 2040): the gift
    // is due a day from now instead.
    const int32_t last = Keys().GetInt(Flags::LAST_DAILY_GIFT_COIN);
    if (last != 0 && Elapsed(last) < -DAY) {
        platform::Log::Warning("The last daily gift is dated " +
                               std::to_string(-Elapsed(last) / DAY) +
                               " days ahead (a wrong clock); the next one is due in a day");
        Keys().SetInt(Flags::LAST_DAILY_GIFT_COIN, GetTime());
    }
}

int32_t DailyGiftState::Elapsed(int32_t since) {
    return static_cast<int32_t>(static_cast<uint32_t>(GetTime()) - static_cast<uint32_t>(since));
}

void DailyGiftState::Save(::Save&) {}

void DailyGiftState::Dispose() {}

bool DailyGiftState::CanCollectCoins() const {
    int32_t last = Keys().GetInt(Flags::LAST_DAILY_GIFT_COIN);
    // A key never written reads 0: the first gift is due at once. Past 2038
    // the wrapped difference from 0 would read negative, so 0 is taken for
    // "never" rather than for a moment in 1970.
    if (last == 0) {
        return true;
    }
    // A clock set back reads as a negative gap: no gift until it has caught
    // up by more than a day (Load mends a gap of more than a day back).
    return Elapsed(last) > DAY;
}

void DailyGiftState::CollectCoins() {
    if (!CanCollectCoins()) {
        return;
    }
    // The time and the coins together: a kill between them would keep the
    // gift taken and the coins never credited.
    platform::PreferenceStore::Transaction transaction;
    Keys().SetInt(Flags::LAST_DAILY_GIFT_COIN, GetTime());
    _coin.IncreaseCoin(GIFT);
}

int32_t DailyGiftState::GetTime() {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                       platform::UtcClock::Now().time_since_epoch())
                       .count();
    return static_cast<int32_t>(static_cast<uint32_t>(seconds));
}

IFlagDictionnary& DailyGiftState::Keys() const {
    if (_keys == nullptr) {
        throw std::logic_error("DailyGiftState used before Load bound it to a save");
    }
    return *_keys;
}
