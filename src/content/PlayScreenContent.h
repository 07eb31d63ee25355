// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/TemplateStore.h"

namespace content {

// Puts the play screen's templates into their slots: the board view, the
// tray topping, the result popup and the coin.
void FillPlayScreen(TemplateStore& templates);

}  // namespace content
