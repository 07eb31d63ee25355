#pragma once

#include <gtest/gtest.h>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"
#include "save/Save.h"
#include "toppings/Toppings.h"

// A catalogue and an empty in-memory preference store with the game's save
// on it: what every topping state needs to run.
class SaveFixture : public ::testing::Test {
  protected:
    SaveFixture() { catalogue.Initialize(); }

    // The integer as the store holds it, under the save's own prefix.
    int32_t Stored(const std::string& key) const { return store.GetInt("default-save/" + key); }

    Toppings catalogue;
    platform::MemoryPreferenceStore store;
    platform::PreferenceStore::Use use{store};
    Save save{"default-save"};
};
