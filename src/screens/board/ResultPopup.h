// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "popups/Popup.h"
#include "screens/board/StarContainer.h"
#include "widgets/PressButton.h"

class StateManager;

// The won grid a result popup shows.
struct ResultPopupArgs {
    int32_t modeId = 0;
    int32_t duration = 0;
    // The hints the player took on the grid.
    int32_t hints = 0;
    // The grid's grade as the player reads it ("X-Wing"); empty: not shown.
    std::string grade;
    // Set for a daily pizza: its day, since 1970-01-01. The win then goes
    // to the daily record, not to the mode's best times.
    std::optional<int64_t> dailyDay;
    // Set for a puzzle the player brought: its line of 81 characters. The
    // win goes to that puzzle's own times, and it pays its grade's base
    // reward alone, which cannot be doubled.
    std::string customLine;
};

// Shown over the board at the win: the time with its stars, a new-best or
// success banner, the reward in three lines and its total, and the two
// claims. Opening it records the outcome (best time, the grid leaves the
// board state, the end-of-puzzle events) and keeps the reward as a pending
// key of the save, so that quitting before the claim loses nothing; the
// claim credits it in one write, then the coins fly to the counter.
class ResultPopup : public PopupOf<ResultPopupArgs> {
  public:
    // The save key of a reward shown but not yet claimed.
    static constexpr const char* PENDING_REWARD = "PENDING_REWARD";

    using Args = ResultPopupArgs;

    // Template members.
    engine::Ref<engine::SceneObject> confettiContainer;
    engine::Ref<engine::Text> durationText;
    // "2 hints used"; hidden when none were.
    engine::Ref<engine::Text> hintsText;
    // "Needs: X-Wing"; hidden without a grade.
    engine::Ref<engine::Text> gradeText;
    engine::Ref<StarContainer> starContainer;
    engine::Ref<engine::SceneObject> highscoreGO;
    engine::Ref<engine::SceneObject> successGO;
    engine::Ref<engine::Text> difficultyLabel;
    engine::Ref<engine::Text> toppingLabel;
    engine::Ref<engine::Text> difficultyCoinText;
    engine::Ref<engine::Text> toppingCoinText;
    engine::Ref<engine::Text> speedCoinText;
    engine::Ref<engine::Text> totalCoinText;
    engine::Ref<PressButton> doubleButton;
    engine::Ref<PressButton> claimButton;

    using PopupOf::Initialize;
    void Initialize(const Args& args) override;
    void UpdateView() override {}

    void HandleDoubleClick();
    void HandleClaimClick(engine::SceneObject* source);

    // Credits a reward left pending by a run that ended before its claim;
    // called once at start-up. Answers the coins credited.
    static int32_t CreditPendingReward(StateManager& state);

    bool claimed() const { return _claimed; }
    int32_t total() const { return _total; }

  protected:
    void OnDestroy() override;

  private:
    int32_t GetRank(int32_t modeId, int32_t duration) const;
    // Moves the pending reward to the balance.
    static int32_t Credit(StateManager& state);
    engine::Routine ClaimRoutine();

    int32_t _modeId = 0;
    int32_t _duration = 0;
    std::optional<int64_t> _dailyDay;
    std::string _customLine;
    int32_t _total = 0;
    int32_t _doubled = 0;
    bool _claimed = false;
    bool _holdingCounter = false;
};
