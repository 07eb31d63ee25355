// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ModeInfo;
class SudokuGame;

// Where a screen leads. The screens sit side by side above the shell and
// do not include one another: the game's content connects these once per
// run (see content/GameContent.cpp), and an unconnected route does
// nothing, so a screen also works on its own, as in tests of it alone.
struct Routes {
    // The home screen, with its five difficulties.
    std::function<void()> home;
    // One difficulty: its best times and the way into a grid.
    std::function<void(const ModeInfo&)> mode;
    // The daily pizza: the day's grid and the month's calendar.
    std::function<void()> daily;
    // The play screen on the daily grid of a day (since 1970-01-01).
    std::function<void(std::shared_ptr<SudokuGame>, int64_t day)> dailyBoard;
    // The entry of the player's own puzzle.
    std::function<void()> custom;
    // The play screen on a custom grid: kept apart from the modes' grids,
    // with best times of its own.
    std::function<void(std::shared_ptr<SudokuGame>)> customBoard;
    // The player's statistics.
    std::function<void()> stats;
    // The toppings screen.
    std::function<void()> toppings;
    // A change to the toppings screen is sure to come soon: what it shows
    // is made ahead (see PanScreenViewManager::Prepare).
    std::function<void()> prepareToppings;
    // The play screen on a grid.
    std::function<void(std::shared_ptr<SudokuGame>)> board;
    // A notice over whatever shows: a title, a message and an OK button.
    std::function<void(const std::string& title, const std::string& message)> notice;
    // The player changed the theme: the templates are made anew in it and
    // the current screen with them (connected by the root object). Answers
    // whether the look changed.
    std::function<bool()> restyle;
    // The player chose another language: its catalogue is loaded, the
    // templates are made anew in it and the current screen with them
    // (connected by the root object). Answers whether the words changed.
    std::function<bool()> retranslate;
};
