// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/StateManager.h"

void StateManager::Load(::Save& save) {
    _save = &save;
    for (auto& state : _states) {
        state->Dispose();
    }
    // The assignment destroys the previous states, and GenerateStates has already pointed the
    // public fields at the new ones. A state pointer kept from before this call is no longer
    // valid.
    _states = GenerateStates();
    _boardChanged = false;
    for (auto& state : _states) {
        state->Load(*_save);
    }
    // Seeding reads the highscore, daily and board models, so it has to wait until the loop above
    // has loaded them all.
    if (stats->absent()) {
        stats->Seed(*highscore, *daily, *board);
    }
    // Every coin earned or spent, counted in the write that moves it.
    auto count = [statsState = stats](int64_t change) {
        statsState->CountCoins(change);
        statsState->Flush();
    };
    coin->onChange = count;
    topping->OnCoinChange(count);
    dailyGift->OnCoinChange(count);
}

void StateManager::Save() {
    platform::PreferenceStore::Transaction transaction;
    for (auto& state : _states) {
        state->Save(CurrentSave());
    }
    // Before the first Load there are no states and board is null. Otherwise the loop has just
    // written the board too, so the pending change is settled and the interval starts again.
    if (board != nullptr) {
        _boardChanged = false;
        _boardWrittenAt = _now;
    }
}

void StateManager::Update(double now) {
    _now = now;
    // With a write at 10.0 and a change at 10.3, the first Update at 11.0 or later writes.
    // _boardWrittenAt starts at minus infinity, so the first change does not wait.
    if (_boardChanged && now - _boardWrittenAt >= BOARD_SAVE_INTERVAL) {
        WriteBoard();
    }
}

void StateManager::FlushBoard() {
    if (_boardChanged) {
        WriteBoard();
    }
}

void StateManager::WriteBoard() {
    _boardChanged = false;
    _boardWrittenAt = _now;
    if (board != nullptr) {
        board->Save(CurrentSave());
    }
}

std::vector<std::unique_ptr<State>> StateManager::GenerateStates() {
    std::vector<std::unique_ptr<State>> states;
    // Takes the typed pointer before ownership moves into the vector. The vector may reallocate as
    // it grows, but the states themselves stay where they are on the heap.
    auto add = [&states](auto state) {
        auto* raw = state.get();
        states.push_back(std::move(state));
        return raw;
    };
    // The order of these calls is the order in which Load and Save walk the states.
    board = add(std::make_unique<BoardState>());
    highscore = add(std::make_unique<HighscoreState>());
    topping = add(std::make_unique<ToppingState>());
    coin = add(std::make_unique<CoinState>());
    achievement = add(std::make_unique<AchievementState>());
    dailyGift = add(std::make_unique<DailyGiftState>());
    daily = add(std::make_unique<DailyState>());
    custom = add(std::make_unique<CustomState>());
    stats = add(std::make_unique<StatsState>());
    return states;
}

::Save& StateManager::CurrentSave() {
    // The flag facade may be used before Load binds a save (a test, a tool):
    // it then works on the application's save id.
    static ::Save fallback("default-save");
    return _save != nullptr ? *_save : fallback;
}

void StateManager::ClearFlags() {
    CurrentSave().ClearFlags();
}

int32_t StateManager::GetInt(const std::string& key) {
    return CurrentSave().GetInt(key);
}

void StateManager::SetInt(const std::string& key, int32_t value) {
    CurrentSave().SetInt(key, value);
}

bool StateManager::HasFlag(const std::string& key) {
    return CurrentSave().HasFlag(key);
}

void StateManager::SetFlag(const std::string& key) {
    CurrentSave().SetFlag(key);
}

void StateManager::SetFlag(const std::string& key, bool value) {
    CurrentSave().SetFlag(key, value);
}
