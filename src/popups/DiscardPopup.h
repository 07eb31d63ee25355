// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "app/CustomObject.h"
#include "engine/core/Ref.h"
#include "popups/IDiscardPopupDelegate.h"
#include "popups/Popup.h"
#include "widgets/PressButton.h"

// Who hears the answer of a discard popup: a delegate it keeps alive
// itself (holding what the answer needs), or else a handle to an owner that
// may be gone by the time the player answers (then nothing happens).
struct DiscardPopupArgs {
    std::shared_ptr<IDiscardPopupDelegate> kept;
    Handle<IDiscardPopupDelegate> owner;
};

// Asks whether to throw the grid in progress away for a new one. The popup
// may outlive the screen that opened it (see DiscardPopupArgs).
class DiscardPopup : public PopupOf<DiscardPopupArgs> {
  public:
    using Args = DiscardPopupArgs;

    engine::Ref<PressButton> confirmButton;
    engine::Ref<PressButton> cancelButton;

    using PopupOf::Initialize;
    void Initialize(const Args& args) override;
    void UpdateView() override {}

    // The popup starts to hide before the owner hears the answer.
    void HandleConfirmClick();
    void HandleCancelClick();

  private:
    IDiscardPopupDelegate* Delegate() const;

    std::shared_ptr<IDiscardPopupDelegate> _kept;
    Handle<IDiscardPopupDelegate> _delegate;
};
