#include "toppings/DailyGiftState.h"

#include <chrono>
#include <stdexcept>

#include "platform/PreferenceStore.h"
#include "platform/UtcClock.h"
#include "save/Flags.h"
#include "save/Save.h"

void DailyGiftState::Load(::Save& save) {
    _keys = &save;
    _coin.Load(save);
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
    auto elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(GetTime()) - static_cast<uint32_t>(last));
    // A clock set back reads as a negative gap: no gift until it has caught
    // up by more than a day.
    return elapsed > DAY;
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
