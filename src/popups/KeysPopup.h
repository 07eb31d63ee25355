// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "popups/Popup.h"

// The keys and the controller's buttons, opened from the settings: a list
// to read, closed with its back button.
class KeysPopup : public Popup {
  public:
    void Initialize() override;
    void UpdateView() override {}
};
