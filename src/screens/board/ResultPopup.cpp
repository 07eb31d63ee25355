// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/ResultPopup.h"

#include "app/AudioManager.h"
#include "app/ContentStore.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Session.h"
#include "engine/core/SceneObject.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Translate.h"
#include "puzzle/Modes.h"
#include "screens/board/CoinCounter.h"
#include "screens/board/Currency.h"
#include "state/StateManager.h"
#include "stats/Analytics.h"
#include "toppings/Reward.h"
#include "toppings/TextUtility.h"
#include "toppings/Toppings.h"
#include "widgets/Confetti.h"

// Records a win as the popup opens and pays it out when claimed. Initialize computes the reward,
// fills the view and stores the outcome together with PENDING_REWARD; a claim moves that key to
// the balance through Credit, launches the coins and starts ClaimRoutine, which closes the popup
// and goes on to the toppings. CreditPendingReward takes the same Credit path for a reward left
// over. What gets paid is the stored key, not _total, so a changed total has to be written there
// before Credit runs.
void ResultPopup::Initialize(const Args& args) {
    Services& services = *this->services();
    Confetti::Shower(confettiContainer.get());

    OnClick(doubleButton.get(), [this] { HandleDoubleClick(); });
    OnClick(claimButton.get(), [this] { HandleClaimClick(claimButton->sceneObject()); });

    _modeId = args.modeId;
    _duration = args.duration;
    _dailyDay = args.dailyDay;
    _customLine = args.customLine;
    const bool custom = !_customLine.empty();

    const int32_t stars = Modes::GetStar(_modeId, _duration);
    // Has to run before the win is recorded below: afterwards the new time would meet itself in
    // the list, and the rank could not be 0. It also reads _customLine and _dailyDay, which are
    // therefore set first.
    const int32_t rank = GetRank(_modeId, _duration);
    const ModeInfo& mode = *Modes::GetMode(_modeId);
    const ToppingState& toppings = *state()->topping;
    Reward::Amounts reward = Reward::Compute(mode, _duration, toppings);
    if (custom) {
        // A puzzle of one's own could be made to pay anything the bonuses
        // scale: it earns the base of the mode its grade plays at, no more.
        reward = Reward::Amounts{};
        reward.baseCoins = mode.baseCoin;
        reward.total = mode.baseCoin;
        // Equal to the total, so the doubled amount is no larger than the plain one.
        reward.doubled = mode.baseCoin;
    }
    _total = reward.total;
    _doubled = reward.doubled;

    durationText->text = TextUtility::TimeSpanText(_duration);
    if (engine::Text* hints = hintsText.get()) {
        hints->text = platform::Fill(platform::TrN("%s hint used", "%s hints used", args.hints),
                                     {std::to_string(args.hints)});
        hints->sceneObject()->SetActive(args.hints > 0);
    }
    if (engine::Text* grade = gradeText.get()) {
        grade->text = platform::Fill(platform::Tr("Needs: %s"), {platform::Tr(args.grade.c_str())});
        grade->sceneObject()->SetActive(!args.grade.empty());
    }
    starContainer->Setup(stars);
    highscoreGO->SetActive(rank == 0);
    successGO->SetActive(rank != 0);
    difficultyLabel->text = platform::Fill(custom      ? platform::Tr("Custom (%s)")
                                           : _dailyDay ? platform::Tr("Daily (%s)")
                                                       : platform::Tr("Difficulty (%s)"),
                                           {platform::Tr(mode.name.c_str())});
    toppingLabel->text =
        custom ? platform::Tr("No topping bonus")
               : platform::Fill(platform::Tr("Toppings (+%s%%)"),
                                {std::to_string(static_cast<int64_t>(reward.toppingPercentage))});
    if (PressButton* twice = doubleButton.get(); twice != nullptr && custom) {
        twice->sceneObject()->SetActive(false);
    }
    difficultyCoinText->text = TextUtility::CoinText(reward.baseCoins);
    toppingCoinText->text = TextUtility::CoinText(reward.toppingCoins);
    speedCoinText->text = TextUtility::CoinText(reward.speedCoins);
    totalCoinText->text = TextUtility::CoinText(_total);

    // One write: a run killed now leaves either the grid to win again, or
    // its best time with the reward waiting; never both, never neither.
    state()->SaveWith([this] {
        // A custom line is tested before a daily day, here as in GetRank, so the rank is taken
        // from the same record the win is added to.
        if (!_customLine.empty()) {
            state()->board->ClearBoard(CustomState::BOARD_KEY);
            state()->custom->RecordWin(_customLine, _duration);
        } else if (_dailyDay) {
            state()->board->ClearBoard(DailyState::BOARD_KEY);
            state()->daily->SetBoardDay(std::nullopt);
            state()->daily->RecordWin(*_dailyDay, _duration);
        } else {
            state()->board->ClearBoard(_modeId);
            state()->highscore->SubmitHighscore(_modeId, _duration);
        }
        state()->stats->CountWin(!_customLine.empty() ? CustomState::BOARD_KEY
                                 : _dailyDay          ? DailyState::BOARD_KEY
                                                      : _modeId,
                                 _duration);
        // The reward is the player's from now on, whatever happens to the run.
        state()->SetInt(PENDING_REWARD, _total);
    });

    services.audio.PlaySound(rank == 0 ? services.content.highscoreClip : services.content.winClip);

    const std::optional<std::string> setName = services.toppings.GetCategoryName(reward.set);
    const Analytics::Properties properties{
        {"difficulty", mode.difficulty},
        {"completion_time", _duration},
        {"topping_buff", reward.toppingPercentage},
        {"star_rating", stars},
        {"set_bonus",
         reward.set == ToppingCategory::NONE || !setName ? std::string("none") : *setName}};
    services.analytics.Track("Puzzle_End", properties);
    services.analytics.Track("Puzzle_End_" + mode.name, properties);

    CoinCounter::Ensure(services);
    CoinCounter::Hold(services, true);
    // Notes that this popup owes one release. Without the flag, a popup destroyed before it got
    // here would take away a hold it never made.
    _holdingCounter = true;
}

void ResultPopup::OnDestroy() {
    if (_holdingCounter && services() != nullptr) {
        CoinCounter::Hold(*services(), false);
        _holdingCounter = false;
    }
    Popup::OnDestroy();
}

// Counts the recorded times that are no slower than this one, stopping at the first slower one, so
// the list has to run from fastest to slowest. With times 90, 120 and 150, a duration of 120
// passes the first two and stops at 150: rank 2. An equal time thus ranks behind the old one, and
// an empty list gives 0, a new best.
int32_t ResultPopup::GetRank(int32_t modeId, int32_t duration) const {
    // A daily pizza ranks among the daily's own times.
    // and a custom puzzle among its own.
    const std::vector<int32_t> times =
        !_customLine.empty() ? state()->custom->BestTimes(_customLine)
        : _dailyDay          ? state()->daily->BestTimes()
                             : state()->highscore->GetHighscores(modeId).highscores;
    int32_t rank = 0;
    for (int32_t best : times) {
        if (best > duration) {
            return rank;
        }
        ++rank;
    }
    return rank;
}

void ResultPopup::HandleDoubleClick() {
    // Checked here as well as in HandleClaimClick, because the lines below write the pending key:
    // after a claim that would leave a second reward waiting to be credited.
    if (_claimed) {
        return;
    }
    _total = _doubled;
    // Stored before the claim, since Credit pays what the key holds.
    state()->SetInt(PENDING_REWARD, _total);
    HandleClaimClick(doubleButton->sceneObject());
}

void ResultPopup::HandleClaimClick(engine::SceneObject* source) {
    if (_claimed) {
        return;
    }
    // Set first, as the popup stays up for another second after a claim; a second tap in that time
    // would launch the coins and the routine again.
    _claimed = true;
    // Credited before the burst because the counter subtracts the coins in flight from the
    // balance. With 500 coins and a reward of 120, the balance becomes 620 and the counter climbs
    // from 500 once the burst is counted.
    Credit(*state());
    state()->achievement->Signal(state()->topping->GetToppings());
    Currency::CreateBurst(*services(), _total,
                          source != nullptr ? source->rectTransform() : nullptr);
    StartRoutine(ClaimRoutine());
    // The toppings screen follows the coin burst (see ClaimRoutine).
    if (services()->routes.prepareToppings) {
        services()->routes.prepareToppings();
    }
}

int32_t ResultPopup::Credit(StateManager& state) {
    StateManager& s = state;
    const int32_t pending = s.GetInt(PENDING_REWARD);
    // Covers a reward already credited too: the key is 0 by then, so a repeated call pays nothing.
    if (pending <= 0) {
        return 0;
    }
    // Balance and key in one write: the reward is credited exactly once,
    // whenever the run is killed.
    platform::PreferenceStore::Transaction credit;
    // Both changes have to stay within the lifetime of the transaction object, which lasts until
    // the return.
    s.coin->IncreaseCoin(pending);
    s.SetInt(PENDING_REWARD, 0);
    return pending;
}

int32_t ResultPopup::CreditPendingReward(StateManager& state) {
    const int32_t credited = Credit(state);
    if (credited > 0) {
        platform::Log::Info("Credited a pending reward of " + std::to_string(credited) + " coins");
    }
    return credited;
}

engine::Routine ResultPopup::ClaimRoutine() {
    // Leaves the popup open while the coins set off; their burst is released over half a second.
    co_await engine::WaitSeconds{1};
    // Fetched after the wait, because the services may have gone in the meantime.
    Services* services = this->services();
    if (services == nullptr) {
        co_return;
    }
    // Set before the toppings route is called, so that the value is in place for whatever it
    // opens.
    services->session.lastPuzzleIsRateable = _modeId != Modes::SUDOKU_4x4_TUTORIAL;
    Hide();
    if (services->routes.toppings) {
        services->routes.toppings();
    }
}
