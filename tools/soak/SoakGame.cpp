// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoakGame.h"

#include "content/GameContent.h"

// Passes store calls to an in-memory store and reports integer changes only after they are made,
// so a listener that reads back sees the new value. SoakGame then runs the game on such a store:
// MakeContext builds the context, the driver follows, and the root is created last from the
// context.
void WatchedStore::SetInt(std::string_view key, int32_t value) {
    const int32_t before = _inner.GetInt(key);
    _inner.SetInt(key, value);
    if (onIntWrite) {
        onIntWrite(key, before, value);
    }
}

void WatchedStore::DeleteKey(std::string_view key) {
    const int32_t before = _inner.GetInt(key);
    _inner.DeleteKey(key);
    if (onIntWrite && before != 0) {
        onIntWrite(key, before, 0);
    }
}

// The nonzero integers are copied out first, because once the store is cleared their old values
// could no longer be reported.
void WatchedStore::DeleteAll() {
    std::vector<std::pair<std::string, int32_t>> ints;
    for (const auto& [key, value] : _inner.Values()) {
        if (const auto* i = std::get_if<int32_t>(&value); i != nullptr && *i != 0) {
            ints.emplace_back(key, *i);
        }
    }
    _inner.DeleteAll();
    if (onIntWrite) {
        for (const auto& [key, before] : ints) {
            onIntWrite(key, before, 0);
        }
    }
}

namespace {

// The context gets only a pointer to the store, so the store must outlive it.
std::unique_ptr<GameContext> MakeContext(platform::PreferenceStore& store, uint64_t seed) {
    GameContext::Options options = content::GameOptions({});
    options.store = &store;
    options.seed = seed;
    options.appEvents = std::make_unique<platform::RecordingAppEventsClient>();
    options.links = std::make_unique<platform::RecordingLinkOpener>();
    return std::make_unique<GameContext>(std::move(options));
}

}  // namespace

SoakGame::SoakGame(platform::PreferenceStore& store, uint64_t seed, int width, int height)
    : _context(MakeContext(store, seed)), _driver(width, height) {
    _root = Main::CreateRoot(*_context);
}

SoakGame::~SoakGame() {
    // As the platform ends a run: the quit event saves, then the scene goes.
    _driver.scene().NotifyQuit();
}
