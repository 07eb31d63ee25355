// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "engine/core/Template.h"

// One topping piece: the pictures in a tray, and the piece carried by a
// drag (which scales it up).
namespace content {

std::unique_ptr<engine::Template> ToppingTemplate();

}  // namespace content
