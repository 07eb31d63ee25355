// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/ModeSelectScreenController.h"

#include <string>

#include "app/ContentStore.h"
#include "app/PanScreenViewManager.h"
#include "app/Routes.h"
#include "app/Session.h"
#include "app/TemplateStore.h"
#include "popups/Popup.h"
#include "puzzle/Modes.h"
#include "save/Flags.h"
#include "screens/menu/MoveSelectUI.h"
#include "state/StateManager.h"

namespace {

// Handles an arrival at the home screen: it shows the view, wires the buttons to routes and
// popups, starts the entrance, and then either asks for a rating or collects the daily gift. The
// session carries two facts between screens, whether this is the first arrival and whether the
// last puzzle may prompt a rating, and both are cleared as they are read. Routes are checked
// before they are called, so a button whose route is unset does nothing.
void SetCoinText(engine::Text* label, int32_t modeId) {
    const ModeInfo* mode = Modes::GetMode(modeId);
    if (label != nullptr && mode != nullptr) {
        // A plain number: these are small and read better ungrouped.
        label->text = std::to_string(mode->baseCoin);
    }
}

}  // namespace

void ModeSelectScreenController::Initialize(const Args& /*args*/) {
    Services& s = services();
    // Read and cleared before the view is shown, so the first arrival is used up even if no view
    // appears. _isFirst keeps the answer for the entrance below.
    _isFirst = s.session.firstHome;
    s.session.firstHome = false;

    _ui = ShowView<MoveSelectUI>(s.store.modeSelectUI.get(), {-1, 0}, &s.content.menuBackground);
    if (!_ui) {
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
    OnClick(ui.statsButton.get(), [this] {
        if (services().routes.stats) {
            services().routes.stats();
        }
    });
    OnClick(ui.dailyButton.get(), [this] {
        if (services().routes.daily) {
            services().routes.daily();
        }
    });
    OnClick(ui.ownPuzzleButton.get(), [this] {
        if (services().routes.custom) {
            services().routes.custom();
        }
    });

    // Needed on later arrivals too: the view starts at value 0 with its group transparent, and
    // Reveal is what brings it to full, at once when not animated.
    ui.Reveal(_isFirst);
    if (_isFirst) {
        // Hidden for the entrance's first second: its parts are made
        // meanwhile, not all on the frame that begins to show them.
        s.screens.Prepare(s.store.modeSelectUI.get());
    }

    // The rating question comes first and returns early, so an arrival that asks does not collect
    // the gift as well.
    if (ShowRatingPopup()) {
        Popup::Show(s, s.store.ratingPopup.get());
        return;
    }
    DailyGiftState* gift = state()->dailyGift;
    if (gift != nullptr && gift->CanCollectCoins()) {
        gift->CollectCoins();
    }
}

void ModeSelectScreenController::OpenMode(int32_t modeId) {
    const ModeInfo* mode = Modes::GetMode(modeId);
    // An id without a mode opens nothing, which also guards the dereference on the next line.
    if (mode != nullptr && services().routes.mode) {
        services().routes.mode(*mode);
    }
}

void ModeSelectScreenController::HandleCustomizeClick() {
    if (services().routes.toppings) {
        services().routes.toppings();
    }
}

void ModeSelectScreenController::HandleSettingClick() {
    Popup::Show(services(), services().store.settingPopup.get());
}

bool ModeSelectScreenController::ShowRatingPopup() {
    Session& session = services().session;
    if (!session.lastPuzzleIsRateable) {
        return false;
    }
    // Cleared before the other checks, so one puzzle gives at most one opportunity, and returning
    // home again without another rateable puzzle does not count.
    session.lastPuzzleIsRateable = false;
    StateManager* s = state();
    // Once the player has rated, the counter no longer moves.
    if (s->HasFlag(Flags::HAS_RATED)) {
        return false;
    }
    const int32_t n = s->GetInt(Flags::RATE_OPPORTUNITY_COUNT);
    s->SetInt(Flags::RATE_OPPORTUNITY_COUNT, n + 1);
    // Tests the count from before the increment: with RATE_EVERY at 6, counts 0, 6 and 12 ask,
    // while 1 to 5 are only counted.
    return n % RATE_EVERY == 0;
}
