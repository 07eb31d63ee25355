// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/DiscardPopup.h"

// Wires a dialog with two answers: confirming is passed on to the delegate, while cancelling, also
// through the back gesture, only hides it.
void DiscardPopup::Initialize(const Args& args) {
    _kept = args.kept;
    _delegate = args.owner;
    backButton = cancelButton;
    OnClick(confirmButton.get(), [this] { HandleConfirmClick(); });
    OnClick(cancelButton.get(), [this] { HandleCancelClick(); });
}

IDiscardPopupDelegate* DiscardPopup::Delegate() const {
    // The kept delegate wins when both are set; the result may be null, so callers test it.
    return _kept ? _kept.get() : _delegate.get();
}

void DiscardPopup::HandleConfirmClick() {
    Hide();
    if (IDiscardPopupDelegate* owner = Delegate()) {
        owner->HandleConfirmClick();
    }
}

void DiscardPopup::HandleCancelClick() {
    Hide();
}
