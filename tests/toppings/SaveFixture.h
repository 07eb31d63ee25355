// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include "app/GameContext.h"
#include "platform/MemoryPreferenceStore.h"
#include "save/Save.h"
#include "toppings/Toppings.h"

#include <set>
#include <string>
#include <vector>

// An in-memory store that notes which keys reach the disk together: each
// write on its own, or every write of a transaction when the outermost one
// ends (what a kill cannot split).
class CommitRecordingStore : public platform::MemoryPreferenceStore {
  public:
    std::vector<std::set<std::string>> commits;

    void SetString(std::string_view key, std::string_view value) override {
        MemoryPreferenceStore::SetString(key, value);
        Note(key);
    }
    void SetInt(std::string_view key, int32_t value) override {
        MemoryPreferenceStore::SetInt(key, value);
        Note(key);
    }
    void DeleteKey(std::string_view key) override {
        MemoryPreferenceStore::DeleteKey(key);
        Note(key);
    }

  protected:
    void BeginTransaction() override {
        if (_depth++ == 0) {
            _open.clear();
        }
    }
    void EndTransaction() override {
        if (--_depth == 0 && !_open.empty()) {
            commits.push_back(_open);
        }
    }

  private:
    void Note(std::string_view key) {
        if (_depth > 0) {
            _open.emplace(key);
        } else {
            commits.push_back({std::string(key)});
        }
    }

    int _depth = 0;
    std::set<std::string> _open;
};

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

    CommitRecordingStore store;
    GameContext context{On(store)};
    Toppings& catalogue = context.toppings();
    Save save{"default-save"};
};
