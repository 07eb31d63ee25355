// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "engine/core/Template.h"

// The result popup: time, stars, new-best or success banner, the three
// reward lines and the total, the double and claim buttons, and the place
// the confetti falls.
namespace content {

std::unique_ptr<engine::Template> ResultPopupTemplate();

}  // namespace content
