// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameContext.h"
#include "app/Main.h"
#include "engine/testing/SceneDriver.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

// A memory store that reports every change of an integer key, with the
// value it held before: the soak keeps its coin ledger from these writes
// instead of reaching into the game.
class WatchedStore final : public platform::PreferenceStore {
  public:
    using IntWrite = std::function<void(std::string_view key, int32_t before, int32_t after)>;

    std::string GetString(std::string_view key) const override { return _inner.GetString(key); }
    void SetString(std::string_view key, std::string_view value) override {
        const std::string before = _inner.GetString(key);
        _inner.SetString(key, value);
        if (onStringWrite) {
            onStringWrite(key, before, value);
        }
    }
    int32_t GetInt(std::string_view key) const override { return _inner.GetInt(key); }
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    // A deleted integer reads 0 from then on: reported as a write of 0.
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    IntWrite onIntWrite;
    std::function<void(std::string_view key, std::string_view before, std::string_view after)>
        onStringWrite;

  private:
    platform::MemoryPreferenceStore _inner;
};

// One run of the real game on a store that outlives it: the game context
// (seeded random source, silent audio, recording links and app events, the
// game's content), a scene driver on a phone-sized screen, and Main's
// start-up with the game's first screen. Destroying it is the end of the
// run: the scene goes first (the game saves into the store), then the
// context.
class SoakGame {
  public:
    SoakGame(platform::PreferenceStore& store, uint64_t seed, int width, int height);
    ~SoakGame();
    SoakGame(const SoakGame&) = delete;
    SoakGame& operator=(const SoakGame&) = delete;

    engine::Scene& scene() { return _driver.scene(); }
    platform::ManualClock& clock() { return _driver.clock(); }
    engine::SceneDriver& driver() { return _driver; }

  private:
    std::unique_ptr<GameContext> _context;
    engine::SceneDriver _driver;
    engine::Ref<Main> _root;
};
