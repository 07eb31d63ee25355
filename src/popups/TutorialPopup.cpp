// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/TutorialPopup.h"

#include "app/Services.h"

#include <algorithm>
#include <string>

#include "stats/Analytics.h"

// Shows a tutorial one page at a time. Show clamps the requested index, keeps it in _idx and sets
// the widgets from it, so a page does not depend on the one before. The length of sprites decides
// the page count; tables and captions are matched by index.
void TutorialPopup::Initialize() {
    backButton = closeButton;
    OnClick(leftButton.get(), [this] { HandleLeft(); });
    OnClick(rightButton.get(), [this] { HandleRight(); });
    OnClick(closeButton.get(), [this] { Hide(); });
    Show(0);
}

void TutorialPopup::Show(int idx) {
    const int count = static_cast<int>(sprites.size());
    // Without pages there is nothing to leaf through: both arrows greyed,
    // nothing shown and nothing reported.
    _idx = count == 0 ? 0 : std::clamp(idx, 0, count - 1);
    const bool first = _idx == 0;
    // With no pages, count - 1 is -1, so index 0 still counts as last; a single page is both first
    // and last.
    const bool last = _idx >= count - 1;
    if (image) {
        image->sprite = count == 0 ? engine::Sprite{} : sprites[static_cast<size_t>(_idx)];
    }
    if (leftButtonDisabledGO) {
        leftButtonDisabledGO->SetActive(first);
    }
    if (rightButtonDisabledGO) {
        rightButtonDisabledGO->SetActive(last);
    }
    if (leftButton) {
        leftButton->sceneObject()->SetActive(!first);
    }
    if (rightButton) {
        rightButton->sceneObject()->SetActive(!last);
    }
    for (size_t i = 0; i < tables.size(); ++i) {
        if (engine::SceneObject* table = tables[i].get()) {
            // The count test keeps table 0 hidden when there are no pages, since _idx is 0 then
            // too.
            table->SetActive(count > 0 && static_cast<int>(i) == _idx);
        }
    }
    if (captionText) {
        const auto at = static_cast<size_t>(_idx);
        // A page beyond the end of captions gets an empty text, not the previous page's caption.
        captionText->text = count > 0 && at < captions.size() ? captions[at] : std::string();
    }
    if (pageText) {
        pageText->text =
            count == 0 ? std::string() : std::to_string(_idx + 1) + " / " + std::to_string(count);
    }
    if (count > 0 && services() != nullptr) {
        // Steps are reported from 1, and the opening page counts too, since Initialize goes
        // through here.
        services()->analytics.Track("Tutorial_Steps", {{"step", static_cast<int32_t>(_idx + 1)}});
    }
}
