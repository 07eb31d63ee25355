// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips this element and everything under it to the element's rectangle
// (its bounds on screen): nothing outside is drawn or catches the pointer.
// Disabling the component lifts the clipping.
class RectMask final : public Component {};

}  // namespace engine
