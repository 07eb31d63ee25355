// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "popups/Popup.h"
#include "widgets/PressButton.h"

// Asks whether the player likes the game, then either for a rating (like)
// or for feedback by mail (dislike). Three pages, one shown at a time; the
// first does not come back once left. The skip button stays under every
// page.
class RatingPopup : public Popup {
  public:
    engine::Ref<engine::SceneObject> firstGO;
    engine::Ref<engine::SceneObject> likeGO;
    engine::Ref<engine::SceneObject> dislikeGO;
    engine::Ref<PressButton> likeButton;
    engine::Ref<PressButton> dislikeButton;
    engine::Ref<PressButton> feedbackButton;
    engine::Ref<PressButton> rateButton;
    engine::Ref<PressButton> skipButton;

    void Initialize() override;
    void UpdateView() override {}

    // Counts as rated only when the rating page could be opened: a player
    // whose machine cannot open it is asked again later.
    void HandleRateClick();
    void HandleFeedbackClick();

  private:
    void ShowPage(engine::SceneObject* page);
};
