// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"

namespace engine {

// Makes an element one of the keyboard's stops (see KeyboardFocus) that
// would not be one by itself: an entry of a scrolled list whose click the
// list takes, a slot that is dragged as well as pressed. Return presses it
// at its centre, as for every other control.
class FocusStop : public Component {};

}  // namespace engine
