// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "engine/core/Template.h"

// One flying coin of a reward burst.
namespace content {

std::unique_ptr<engine::Template> CoinTemplate();

}  // namespace content
