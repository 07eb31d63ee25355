// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/GameContext.h"
#include "platform/MemoryPreferenceStore.h"

// The game context over a fresh in-memory store (the catalogue and the
// mode table with it), current while the fixture lives.
class TestStore {
  public:
    platform::MemoryPreferenceStore store;

  private:
    static GameContext::Options On(platform::PreferenceStore& s) {
        GameContext::Options options;
        options.store = &s;
        options.seed = 1;
        return options;
    }
    GameContext _context{On(store)};
};
