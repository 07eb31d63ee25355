#pragma once

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

// A fresh in-memory preference store, current while the fixture lives.
class TestStore {
  public:
    platform::MemoryPreferenceStore store;

  private:
    platform::PreferenceStore::Use _use{store};
};
