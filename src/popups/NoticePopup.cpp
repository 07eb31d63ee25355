// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/NoticePopup.h"

// Fills whichever text widgets the template has and makes the single button close the notice.
void NoticePopup::Initialize(const Data& d) {
    if (titleText) {
        titleText->text = d.title;
    }
    if (messageText) {
        messageText->text = d.message;
    }
    if (okButton && okButton->text) {
        okButton->text->text = d.button;
    }
    backButton = okButton;
    // The arguments d refers to are gone by the time of a click, so the handler holds its own copy
    // of onClose.
    OnClick(okButton.get(), [this, onClose = d.onClose] {
        Hide();
        if (onClose) {
            onClose();
        }
    });
}
