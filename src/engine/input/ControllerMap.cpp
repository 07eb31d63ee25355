// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/input/ControllerMap.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

// Translates controller buttons to key events and script names to buttons, both from the one table
// ROWS. ControllerKey searches it by button and ControllerButtonNamed by name, so a single row
// serves both directions.
struct Row {
    ControllerButton button;
    const char* name;
    Key key;
    bool ctrl;
};

// Names must be in lower case, since the lookup lowers its input before comparing. The shoulder
// rows set ctrl, so LeftShoulder gives Z with ctrl.
constexpr Row ROWS[] = {
    {ControllerButton::DPadUp, "dpad-up", Key::Up, false},
    {ControllerButton::DPadDown, "dpad-down", Key::Down, false},
    {ControllerButton::DPadLeft, "dpad-left", Key::Left, false},
    {ControllerButton::DPadRight, "dpad-right", Key::Right, false},
    {ControllerButton::A, "a", Key::Enter, false},
    {ControllerButton::B, "b", Key::Escape, false},
    {ControllerButton::X, "x", Key::N, false},
    {ControllerButton::Y, "y", Key::T, false},
    {ControllerButton::LeftShoulder, "leftshoulder", Key::Z, true},
    {ControllerButton::RightShoulder, "rightshoulder", Key::Y, true},
    {ControllerButton::Start, "start", Key::P, false},
};

}  // namespace

KeyEventData ControllerKey(ControllerButton button) {
    KeyEventData e;
    // A button without a row would give back the default event unchanged.
    for (const Row& row : ROWS) {
        if (row.button == button) {
            e.key = row.key;
            e.ctrl = row.ctrl;
        }
    }
    return e;
}

std::optional<ControllerButton> ControllerButtonNamed(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF. "DPad-Left" becomes "dpad-left" and matches; the whole name has to match.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Row& row : ROWS) {
        if (lower == row.name) {
            return row.button;
        }
    }
    return std::nullopt;
}

}  // namespace engine
