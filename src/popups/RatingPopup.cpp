// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/RatingPopup.h"

#include "app/Identity.h"
#include "app/Links.h"
#include "app/Services.h"
#include "platform/LinkOpener.h"
#include "popups/RatingUtility.h"
#include "save/Flags.h"
#include "state/StateManager.h"
#include "state/VersionModel.h"
#include "stats/FeedbackUtility.h"

// Leads the player through the pages of one popup. Initialize records at once that the question
// was shown, whatever the answer, and ShowPage switches pages as the player chooses. Rating,
// feedback and skipping each close the popup, but HAS_RATED is set separately, when the opener
// reports success.
void RatingPopup::Initialize() {
    state()->SetFlag(Flags::HAS_SHOWN_RATE_POPUP);
    ShowPage(firstGO.get());
    // The back gesture presses the skip button, so it closes the popup from whichever page is up
    // instead of returning to the first.
    backButton = skipButton;
    OnClick(likeButton.get(), [this] { ShowPage(likeGO.get()); });
    OnClick(dislikeButton.get(), [this] { ShowPage(dislikeGO.get()); });
    OnClick(feedbackButton.get(), [this] { HandleFeedbackClick(); });
    OnClick(rateButton.get(), [this] { HandleRateClick(); });
    OnClick(skipButton.get(), [this] { Hide(); });
}

void RatingPopup::ShowPage(engine::SceneObject* page) {
    for (engine::SceneObject* each : {firstGO.get(), likeGO.get(), dislikeGO.get()}) {
        // Pages the template lacks are passed over; a null page matches none of the others and
        // hides them all.
        if (each != nullptr) {
            each->SetActive(each == page);
        }
    }
}

void RatingPopup::HandleRateClick() {
    // The opener's answer may come after this popup and even the game are
    // gone: it reaches the state only while the game's root lives.
    RatingUtility::RequestStoreReview(services()->links,
                                      [root = services()->root, state = state()](bool opened) {
                                          if (opened && root) {
                                              state->SetFlag(Flags::HAS_RATED);
                                          }
                                      });
    // The popup closes without waiting for the opener's answer, which is why the callback captures
    // root and state but not this.
    Hide();
}

void RatingPopup::HandleFeedbackClick() {
    FeedbackUtility::RequestFeedback(
        services()->links, Links::FEEDBACK_ADDRESS,
        FeedbackUtility::CurrentDetails(Identity::PRODUCT_NAME,
                                        VersionModel::GetCurrentVersion().ToString()));
    Hide();
}
