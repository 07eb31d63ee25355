// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "Scenarios.h"

// The player's comforts in use: the settings page, the same-topping
// highlight, undo, digits, tap to place with notes, and the drag ghost.
std::vector<Scenario> ComfortScenarios();
