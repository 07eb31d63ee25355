// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "Scenarios.h"

// The play screen's pictures: the board, a selection with marks and a
// conflict, the pop wave, and the result popup with coins in flight.
std::vector<Scenario> BoardScenarios();
