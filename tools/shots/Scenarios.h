// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

class GameHarness;

// One picture of the screenshot set: a name and the steps that bring the
// started game into the state to show. Add a screen or popup by adding a
// row to Scenarios() in Scenarios.cpp.
struct Services;

struct Scenario {
    std::string name;
    std::string shows;  // one line for the reviewer
    std::function<void(GameHarness&)> prepare;
    // The first screen to start on; empty: the game's own (the home screen).
    std::function<void(Services&)> firstScreen = {};
};

std::vector<Scenario> Scenarios();
