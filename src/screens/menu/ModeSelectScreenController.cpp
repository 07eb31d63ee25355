/*
 * Shows the home screen, wires its buttons to screens and popups, then chooses between a rating
 * request and the daily gift. Two static flags carry facts between arrivals: FIRST reserves the
 * entrance for the first one of the run, and LAST_PUZZLE_IS_RATEABLE is used up by the next. The
 * rating count and the rated flag go through the state manager instead.
 */
#include "screens/menu/ModeSelectScreenController.h"

#include <string>

#include "app/BackgroundManager.h"
#include "app/ContentStore.h"
#include "app/Main.h"
#include "app/PanScreenViewManager.h"
#include "app/TemplateStore.h"
#include "popups/Popup.h"
#include "puzzle/Modes.h"
#include "save/Flags.h"
#include "screens/menu/ModeScreenController.h"
#include "screens/menu/MoveSelectUI.h"
#include "screens/menu/ToppingsScreenController.h"
#include "state/StateManager.h"

bool ModeSelectScreenController::LAST_PUZZLE_IS_RATEABLE = false;
bool ModeSelectScreenController::FIRST = true;

namespace {

void SetCoinText(engine::Text* label, int32_t modeId) {
    const ModeInfo* mode = Modes::GetMode(modeId);
    // A missing label or an unknown mode leaves the template's text as it is.
    if (label != nullptr && mode != nullptr) {
        // A plain number: these are small and read better ungrouped.
        label->text = std::to_string(mode->baseCoin);
    }
}

}  // namespace

void ModeSelectScreenController::Initialize(std::any /*data*/) {
    _isFirst = FIRST;
    FIRST = false;

    // The opposite of the mode screen's {1, 0}, set before ShowScreen so that it applies to this
    // change.
    PanScreenViewManager::nextDirection = {-1, 0};
    _ui = dynamic_cast<MoveSelectUI*>(
        PanScreenViewManager::manager->ShowScreen(TemplateStore::store->modeSelectUI.get()));
    BackgroundManager::manager->ShowScreen(&ContentStore::store->menuBackground);
    if (!_ui) {
        // Leaving here also skips the rating check, so a rateable win stays marked for the next
        // arrival.
        return;
    }
    MoveSelectUI& ui = *_ui;

    OnClick(ui.settingButton.get(), [this] { HandleSettingClick(); });

    SetCoinText(ui.easyCoinText.get(), Modes::SUDOKU_9x9_EASY);
    SetCoinText(ui.mediumCoinText.get(), Modes::SUDOKU_9x9_MEDIUM);
    SetCoinText(ui.hardCoinText.get(), Modes::SUDOKU_9x9_HARD);
    SetCoinText(ui.veryHardCoinText.get(), Modes::SUDOKU_9x9_VERY_HARD);
    SetCoinText(ui.expertCoinText.get(), Modes::SUDOKU_9x9_EXPERT);

    OnClick(ui.easyButton.get(), [this] { OpenMode(Modes::SUDOKU_9x9_EASY); });
    OnClick(ui.mediumButton.get(), [this] { OpenMode(Modes::SUDOKU_9x9_MEDIUM); });
    OnClick(ui.hardButton.get(), [this] { OpenMode(Modes::SUDOKU_9x9_HARD); });
    OnClick(ui.veryHardButton.get(), [this] { OpenMode(Modes::SUDOKU_9x9_VERY_HARD); });
    OnClick(ui.expertButton.get(), [this] { OpenMode(Modes::SUDOKU_9x9_EXPERT); });
    OnClick(ui.customizeButton.get(), [this] { HandleCustomizeClick(); });

    // Needed without the entrance too, because OnCreate leaves the content at progress 0.
    ui.Reveal(_isFirst);

    if (ShowRatingPopup()) {
        Popup::Show(TemplateStore::store->ratingPopup.get());
        // The gift is not collected on this arrival; it waits for one without the rating popup.
        return;
    }
    DailyGiftState* gift = state()->dailyGift;
    if (gift != nullptr && gift->CanCollectCoins()) {
        gift->CollectCoins();
    }
}

void ModeSelectScreenController::OpenMode(int32_t modeId) {
    // The mode screen unpacks exactly a const ModeInfo* from this argument; given another type,
    // such as the id, it would fall back to the easy mode.
    Main::TransitionTo<ModeScreenController>(Modes::GetMode(modeId));
}

void ModeSelectScreenController::HandleCustomizeClick() {
    Main::TransitionTo<ToppingsScreenController>();
}

void ModeSelectScreenController::HandleSettingClick() {
    Popup::Show(TemplateStore::store->settingPopup.get());
}

bool ModeSelectScreenController::ShowRatingPopup() {
    if (!LAST_PUZZLE_IS_RATEABLE) {
        return false;
    }
    // Cleared before the checks below, so a win counts once even for a player who has already
    // rated.
    LAST_PUZZLE_IS_RATEABLE = false;
    StateManager* s = state();
    if (s->HasFlag(Flags::HAS_RATED)) {
        return false;
    }
    const int32_t n = s->GetInt(Flags::RATE_OPPORTUNITY_COUNT);
    s->SetInt(Flags::RATE_OPPORTUNITY_COUNT, n + 1);
    // n is the count before this opportunity: 0, 6 and 12 ask, while 1 to 5 only move the stored
    // count on.
    return n % RATE_EVERY == 0;
}
