// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// What the game's widgets need from the running game, which sits above
// them: a long-lived component to run routines on (so that an effect
// outlives the screen that started it), the button sound, and the confetti
// palette. The root object installs it at start-up and clears it at
// teardown; without one, widgets stay silent, start no routines and draw
// confetti white.
class WidgetHost {
  public:
    // The root object's component; routines started on it run for the
    // whole game.
    engine::Ref<engine::Component> routineHost;
    // Plays the press buttons' release sound.
    std::function<void()> playButtonSound;
    std::vector<engine::Color> confettiColors;
    // Whether the player asked for less motion (the comfort, or the
    // system's preference); empty: never.
    std::function<bool()> reduceMotion;

    // The installed host, or null.
    static const WidgetHost* Current();
    static void Install(WidgetHost host);
    static void Clear();

    // The routine host when there is one and it can run routines now.
    static engine::Component* RoutineHost();
    // Whether the installed host asks for less motion.
    static bool ReduceMotion();
};
