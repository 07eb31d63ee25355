// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/core/Component.h"

// What an element says to assistive tools (a screen reader): "row 3,
// column 5: mushroom, given". The game keeps the text on the element it
// describes; the browser build reads the labels of the elements on screen
// (see AccessibilityTree) into the page, where a screen reader finds them.
// The desktop build does not read them.
class AccessibleLabel : public engine::Component {
  public:
    enum class Role {
        // Something the player presses or drags: a button, a tray.
        Control,
        // A tile of the board, at `row` and `column` (from 0, top left).
        Cell,
        // Not an element but news: the latest placement, conflict or win,
        // said once when it changes.
        Status,
    };

    std::string text;
    Role role = Role::Control;
    int row = -1;
    int column = -1;
    // The tile the keyboard is on (a cell's focus is the board's
    // selection, which the board keeps itself).
    bool selected = false;
};
