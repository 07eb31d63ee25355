// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "engine/input/KeyEvents.h"

namespace engine {

// The buttons of a game controller the game answers, named as SDL's
// controller API names them (the Xbox layout).
enum class ControllerButton {
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Start,
};

// A controller button is the key it stands for, so that every screen and
// the board answer it as they answer the keyboard:
//
//   D-pad            the arrows (the focus, the board's selected tile)
//   A                Return (presses; on the board places the carried topping)
//   B                Escape (back)
//   X                N (notes on and off)
//   Y                T (the board's next topping to carry)
//   left shoulder    Ctrl+Z (undo)
//   right shoulder   Ctrl+Y (redo)
//   Start            P (pause)
KeyEventData ControllerKey(ControllerButton button);

// The button of a name as scripts write it ("a", "dpad-left", "start"...;
// any case), or none.
std::optional<ControllerButton> ControllerButtonNamed(std::string_view name);

}  // namespace engine
