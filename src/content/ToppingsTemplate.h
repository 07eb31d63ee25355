// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "app/TemplateStore.h"
#include "engine/core/Template.h"

namespace content {

// The toppings screen: back button, title and coin balance along the top;
// the list of every topping under them, the one in the middle on a plate
// and larger; the detail card of the current topping with its price, buy
// button or unlock condition; and at the foot the nine equipped slots as
// the board's trays under the set and total bonus lines.
std::unique_ptr<engine::Template> ToppingsTemplate();

// Puts the toppings screen into its slot.
void FillToppingsScreen(TemplateStore& templates);

}  // namespace content
