// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "engine/input/KeyEvents.h"

namespace engine {

// A key as scripts and tests write it: a name ("Tab", "Return", "Left",
// "Delete", "5", "z"; any case) after any of the modifiers "shift+" and
// "ctrl+" ("ctrl+shift+z"). None for a name the game has no key for.
std::optional<KeyEventData> ParseKey(std::string_view text);

}  // namespace engine
