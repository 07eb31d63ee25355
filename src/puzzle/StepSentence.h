// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "puzzle/SolveStep.h"

// The name a player sees for a value: the topping in that tray slot. The
// puzzle layer knows values only, so the caller supplies the names.
using ToppingNamer = std::function<std::string(int32_t value)>;

// One plain English sentence that explains a step to a player, naming the
// values through namer: "Only mushroom fits in this tile of the row."
std::string StepSentence(const SolveStep& step, const ToppingNamer& namer);
// The same with a table of names, names[value - 1]; a value beyond the
// table is called "topping V".
std::string StepSentence(const SolveStep& step, const std::vector<std::string>& names);
