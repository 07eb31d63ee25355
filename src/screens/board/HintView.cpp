// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/HintView.h"

#include "engine/core/SceneObject.h"

// Passes the hint button's caption and state and the banner's sentence to the template members,
// skipping those that are absent.
void HintView::ShowButton(const std::string& caption, bool available) {
    if (captionText) {
        captionText->text = caption;
    }
    if (PressButton* button = hintButton.get()) {
        button->SetAvailable(available);
    }
}

void HintView::ShowSentence(const std::string& sentence) {
    if (bannerText) {
        bannerText->text = sentence;
    }
    if (bannerGO) {
        bannerGO->SetActive(!sentence.empty());
    }
}

void HintView::SetShown(bool shown) {
    if (hintButton) {
        hintButton->sceneObject()->SetActive(shown);
    }
    // The banner is emptied too, so showing the button again does not bring back an old sentence.
    if (!shown) {
        ShowSentence({});
    }
}
