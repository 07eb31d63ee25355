// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/core/Component.h"

// What an element says to assistive tools (a screen reader): "row 3,
// column 5: mushroom; marks: olive, pepper". The game keeps the text on the
// element it describes; a backend with an accessibility interface reads
// the labels of the elements on screen and announces them. The desktop and
// browser backends do not read them yet.
class AccessibleLabel : public engine::Component {
  public:
    std::string text;
};
