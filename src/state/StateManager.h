// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/PreferenceStore.h"

#include "save/IFlagDictionnary.h"
#include "save/Save.h"
#include "save/State.h"
#include "state/BoardState.h"
#include "state/CustomState.h"
#include "state/DailyState.h"
#include "state/HighscoreState.h"
#include "state/StatsState.h"
#include "toppings/AchievementState.h"
#include "toppings/CoinState.h"
#include "toppings/DailyGiftState.h"
#include "toppings/ToppingState.h"

// Owns every saved state and is the one way into them; also forwards flags
// and integers to the save, so their keys get the save id.
class StateManager : public IFlagDictionnary {
  public:
    // Owned by _states; set by Load.
    BoardState* board = nullptr;
    HighscoreState* highscore = nullptr;
    ToppingState* topping = nullptr;
    CoinState* coin = nullptr;
    AchievementState* achievement = nullptr;
    DailyGiftState* dailyGift = nullptr;
    // The daily pizzas won; its own record, saved after the six above.
    DailyState* daily = nullptr;
    // The winning times of the player's own puzzles; its own record too.
    CustomState* custom = nullptr;
    // The player's statistics; its own record, loaded last so that a save
    // from before it is seeded from the records above.
    StatsState* stats = nullptr;

    // Binds the save, replaces every state by a fresh one and loads each in
    // order. Each state falls back to a fresh model on its own.
    void Load(::Save& save);
    // The grid in progress is written at most this often while it changes.
    static constexpr double BOARD_SAVE_INTERVAL = 1.0;

    // Saves every state in order; a failed record write is logged and the
    // others are saved all the same. The records reach the store in one
    // transaction.
    void Save();
    // Runs `change` (a purchase, the outcome of a win) and saves every
    // record, all in one transaction of the preference store: a kill leaves
    // the store as it was before or as it is after, never half of it.
    // Answers what `change` answers.
    template <class Change>
    auto SaveWith(Change&& change) {
        platform::PreferenceStore::Transaction transaction;
        if constexpr (std::is_void_v<std::invoke_result_t<Change>>) {
            std::forward<Change>(change)();
            Save();
        } else {
            auto result = std::forward<Change>(change)();
            Save();
            return result;
        }
    }

    // The grid in progress changed (a move, a mark, a second of play): the
    // board record is written by the per-frame step, at once when the last
    // write is a second old, else when it will be.
    void MarkBoardChanged() { _boardChanged = true; }
    // Writes the board record now when it has unsaved changes (play leaves
    // the board).
    void FlushBoard();
    // Called once per frame with the frame's time in seconds.
    void Update(double now);

    // Moves on with every write of the player's comforts, so that a screen
    // showing them reads them again only after a change.
    int comfortsRevision = 0;

    void ClearFlags() override;
    int32_t GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    bool HasFlag(const std::string& key) override;
    void SetFlag(const std::string& key) override;
    void SetFlag(const std::string& key, bool value) override;

  private:
    // Creates the states in load and save order, setting the public fields.
    std::vector<std::unique_ptr<State>> GenerateStates();
    ::Save& CurrentSave();

    void WriteBoard();

    std::vector<std::unique_ptr<State>> _states;
    ::Save* _save = nullptr;
    bool _boardChanged = false;
    // Frame time of the latest Update, and of the latest board write.
    double _now = 0;
    double _boardWrittenAt = -std::numeric_limits<double>::infinity();
};
