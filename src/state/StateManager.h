#pragma once

#include <memory>
#include <vector>

#include "save/IFlagDictionnary.h"
#include "save/Save.h"
#include "save/State.h"
#include "state/BoardState.h"
#include "state/HighscoreState.h"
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

    // Binds the save, replaces every state by a fresh one and loads each in
    // order. Each state falls back to a fresh model on its own.
    void Load(::Save& save);
    // Saves every state in order; a failed record write is logged and the
    // others are saved all the same.
    void Save();
    // Called once per frame; the states need no per-frame work.
    void Update() {}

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

    std::vector<std::unique_ptr<State>> _states;
    ::Save* _save = nullptr;
};
