// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/SystemAppearance.h"

namespace {

// A desktop without a settings portal (no session bus at all) or a page
// that cannot ask: the game looks as it always did, and asking again gives
// the same answer.
TEST(SystemAppearance, WithNobodyToAskTheGameStaysLightAndInMotion) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sudoku-pizzeria-bus", 1);
    ::unsetenv("XDG_RUNTIME_DIR");
    platform::SystemAppearance& system = platform::SystemAppearance::Shared();
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_FALSE(system.PrefersDark());
        EXPECT_FALSE(system.PrefersReducedMotion());
    }
}

}  // namespace
