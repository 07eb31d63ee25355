// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the clear popup tells its owner which clearing the player chose.
class IClearPopupDelegate {
  public:
    virtual ~IClearPopupDelegate() = default;
    // Empty every tile that is not a clue and remove every mark.
    virtual void HandleConfirmClick() = 0;
    // Remove the marks only; values stay.
    virtual void HandleNotesClick() = 0;
};
