#pragma once

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PreferenceStore.h"

// A fresh in-memory preference store, current while the fixture lives.
class TestStore {
  public:
    engine::MemoryPreferenceStore store;

  private:
    engine::PreferenceStore::Use _use{store};
};
