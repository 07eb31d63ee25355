// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Scripts for the scripted driver that play one 9x9 grid through the real
// program, written from the puzzle and its solution as the puzzle tool
// prints them (81 characters each, row by row from the top, '.' empty).
namespace road {

// The board's element of a cell (x to the right, y down from the top row).
std::string TilePath(int x, int y);
// A tray's element by value (1..9).
std::string TrayPath(int value);
// The sprite of the default topping of a value (1..9).
std::string DefaultSprite(int value);

// One drag that fills a cell with its value: from the value's tray onto
// the tile, released `dx, dy` UI units off its centre.
struct Move {
    int x = 0, y = 0, value = 0;
};

// Every empty cell with its value from the solution, in reading order.
std::vector<Move> Moves(const std::string& clues, const std::string& solution);

// Lines that check that the board on screen shows exactly the clues: each
// clue's topping, and nothing on each empty tile.
std::string ExpectClues(const std::string& clues);

// The whole road on a fresh store, from the home screen: Medium, a new
// pizza (the tutorial over the first board closed), the clues checked,
// pencil marks set and taken back, a wrong topping that is framed as a
// conflict and dragged off again, a drop on a filled tile that lands on its
// empty neighbour, every other cell by a drag from its tray, the result
// popup with its stars, time and reward lines, the double claim with the
// coins in flight and landed, the toppings screen (stuffed olive bought and
// put on the first slot), back home, the rating request, "Rate the game",
// and quit. Pictures go to `shotDir` when it is not empty.
std::string MediumRoad(const std::string& clues, const std::string& solution,
                       const std::string& shotDir);

// The same road by the keyboard alone (Tab, the arrows, Return, digits; no
// pointer): home, Medium, a new pizza, every cell by the arrows and its
// digit to the win, the reward claimed, stuffed olive bought and put on the
// first slot, back home.
std::string KeyboardRoad(const std::string& clues, const std::string& solution,
                         const std::string& shotDir);

// The checks of a restart on the store the road left: the balance, no gift
// and no rating request again, the best time of Medium and no grid to
// resume, the first slot's topping, a new Easy board without the tutorial
// whose first tray holds it.
std::string MediumRoadAgain();

}  // namespace road
