// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What one run of the game remembers between screens and never saves: it
// starts anew with every run (in one process, tests and tools start many).
struct Session {
    // True until the first home screen of the run has been shown.
    bool firstHome = true;
    // Set when the player claims the reward of a won grid that may lead to
    // the rating request (not the tutorial); read and cleared by the next
    // home screen.
    bool lastPuzzleIsRateable = false;
};
