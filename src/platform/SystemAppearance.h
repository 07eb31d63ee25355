// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// What the player has told the system about how things should look: a dark
// colour scheme, less motion. The game follows these where the player left
// its own comfort on "Auto". Asking never fails: without an answer from the
// system the game looks as it always did (light, with its motion).
class SystemAppearance {
  public:
    virtual ~SystemAppearance() = default;

    virtual bool PrefersDark() = 0;
    virtual bool PrefersReducedMotion() = 0;

    // The system's own: on the desktop the freedesktop settings portal, in
    // the browser the page's media queries.
    static SystemAppearance& Shared();
};

// A fixed answer, for tests and tools: pictures and results must not depend
// on the desktop they run on.
class FixedAppearance : public SystemAppearance {
  public:
    bool dark = false;
    bool reducedMotion = false;

    FixedAppearance() = default;
    FixedAppearance(bool prefersDark, bool prefersLessMotion)
        : dark(prefersDark), reducedMotion(prefersLessMotion) {}

    bool PrefersDark() override { return dark; }
    bool PrefersReducedMotion() override { return reducedMotion; }
};

}  // namespace platform
