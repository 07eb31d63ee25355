#pragma once

#include <gtest/gtest.h>

#include "app/GameContext.h"
#include "platform/MemoryPreferenceStore.h"
#include "save/Save.h"
#include "toppings/Toppings.h"

// The game context over an empty in-memory preference store (so the
// catalogue too) with the game's save on it: what every topping state
// needs to run.
class SaveFixture : public ::testing::Test {
  protected:
    // The integer as the store holds it, under the save's own prefix.
    int32_t Stored(const std::string& key) const { return store.GetInt("default-save/" + key); }

    static GameContext::Options On(platform::PreferenceStore& s) {
        GameContext::Options options;
        options.store = &s;
        options.seed = 1;
        return options;
    }

    platform::MemoryPreferenceStore store;
    GameContext context{On(store)};
    Toppings& catalogue = context.toppings();
    Save save{"default-save"};
};
