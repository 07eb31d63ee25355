// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/ClearPopup.h"

// Ties the three buttons to handlers that pass the answer to the owner and then hide the popup;
// cancelling only hides it. The back button is the cancel button itself.
void ClearPopup::Initialize(const Handle<IClearPopupDelegate>& owner) {
    _delegate = owner;
    backButton = cancelButton;
    OnClick(confirmButton.get(), [this] { HandleConfirmClick(); });
    OnClick(notesButton.get(), [this] { HandleNoteClick(); });
    OnClick(cancelButton.get(), [this] { HandleCancelClick(); });
}

void ClearPopup::HandleConfirmClick() {
    // Looked up at the click, since the owner may be gone by then; the popup hides either way.
    if (IClearPopupDelegate* owner = _delegate.get()) {
        owner->HandleConfirmClick();
    }
    Hide();
}

void ClearPopup::HandleNoteClick() {
    if (IClearPopupDelegate* owner = _delegate.get()) {
        owner->HandleNotesClick();
    }
    Hide();
}

void ClearPopup::HandleCancelClick() {
    Hide();
}
