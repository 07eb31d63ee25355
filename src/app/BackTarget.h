// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CustomObject.h"

// Something shown in front of the screens that the back gesture reaches
// first: a popup.
class BackTarget : public CustomComponent {
  public:
    // Closing already: the gesture passes it by.
    virtual bool closing() const = 0;
    // The gesture arrived. Whatever this does (press its close button,
    // nothing while it moves, nothing at all), the screen behind does not
    // get it.
    virtual void OnBack() = 0;
};
