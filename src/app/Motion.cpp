// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Motion.h"

#include "app/Services.h"
#include "platform/SystemAppearance.h"
#include "state/ComfortSettings.h"
#include "state/StateManager.h"

// Keeps no result: each call reads the comfort settings from the state and gives them the system's
// preference to decide with.
bool MotionReduced(const Services& services) {
    return ComfortSettings::Read(services.state)
        .ReduceMotion(services.appearance.PrefersReducedMotion());
}
