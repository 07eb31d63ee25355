// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CustomObject.h"
#include "engine/core/Ref.h"
#include "popups/IClearPopupDelegate.h"
#include "popups/Popup.h"
#include "widgets/PressButton.h"

// Asks how to clear the board: everything the player placed, or only the
// pencil marks. The board screen passes itself as a
// Handle<IClearPopupDelegate>; an answer given after the board screen is
// gone goes nowhere.
class ClearPopup : public PopupOf<Handle<IClearPopupDelegate>> {
  public:
    engine::Ref<PressButton> confirmButton;
    engine::Ref<PressButton> notesButton;
    engine::Ref<PressButton> cancelButton;

    using PopupOf::Initialize;
    void Initialize(const Handle<IClearPopupDelegate>& owner) override;
    void UpdateView() override {}

    // The owner hears the answer before the popup starts to hide.
    void HandleConfirmClick();
    void HandleNoteClick();
    void HandleCancelClick();

  private:
    Handle<IClearPopupDelegate> _delegate;
};
