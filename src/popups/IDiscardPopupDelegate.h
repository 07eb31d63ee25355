// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the discard popup tells its owner that the player chose to throw the
// grid in progress away.
class IDiscardPopupDelegate {
  public:
    virtual ~IDiscardPopupDelegate() = default;
    virtual void HandleConfirmClick() = 0;
};
