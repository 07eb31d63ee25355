// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "content/Layout.h"

// The keys and controller buttons the game answers, as the tutorial and the
// settings list them: one row per key, its name on a keycap on the left and
// what it does on the right.
namespace content {

struct KeyRow {
    const char* keys;
    const char* action;
};

extern const KeyRow KEYBOARD_KEYS[14];
extern const KeyRow CONTROLLER_KEYS[7];

// Fills `area` from its top with the rows, each `rowHeight` tall, the
// keycaps `keysWidth` wide; the texts through the catalogue.
void KeyTable(Element area, std::span<const KeyRow> rows, float rowHeight, float keysWidth,
              float fontSize);

}  // namespace content
