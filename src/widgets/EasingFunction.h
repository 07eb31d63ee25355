// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Maps a step's progress k (0 at its start, 1 at its end) to the eased
// progress, which may leave 0..1 to overshoot. Empty means the default
// easing of the animator.
using EasingFunction = std::function<float(float)>;
