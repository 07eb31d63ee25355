// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace engine::sdl {

// A message in a small window of its own, for a program started from the
// desktop where nobody reads standard error. Returns when the player closes
// it; does nothing (false) when there is no display to show it on.
bool ShowMessageBox(const std::string& title, const std::string& message);

}  // namespace engine::sdl
