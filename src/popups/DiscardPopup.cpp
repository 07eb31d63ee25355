/*
 * Accepts either kind of delegate, closes on both buttons and reports only a confirmation.
 */
#include "popups/DiscardPopup.h"

void DiscardPopup::Initialize(std::any data) {
    if (auto* kept = std::any_cast<std::shared_ptr<IDiscardPopupDelegate>>(&data)) {
        _kept = *kept;
    } else if (auto* owner = std::any_cast<Handle<IDiscardPopupDelegate>>(&data)) {
        _delegate = *owner;
    }
    backButton = cancelButton;
    OnClick(confirmButton.get(), [this] { HandleConfirmClick(); });
    OnClick(cancelButton.get(), [this] { HandleCancelClick(); });
}

IDiscardPopupDelegate* DiscardPopup::Delegate() const {
    // A kept delegate takes precedence; the handle may yield null, which callers must check.
    return _kept ? _kept.get() : _delegate.get();
}

void DiscardPopup::HandleConfirmClick() {
    // Hide() only marks the popup and starts the slide; destruction waits for Update, so the
    // members are still usable below.
    Hide();
    if (IDiscardPopupDelegate* owner = Delegate()) {
        owner->HandleConfirmClick();
    }
}

void DiscardPopup::HandleCancelClick() {
    Hide();
}
