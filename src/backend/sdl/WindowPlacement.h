// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

// Where the desktop window opens and what is kept of it for the next start:
// a portrait window as large as the display allows, or the size and place
// the player left it at, as long as that still fits one of the displays.
struct WindowPlacement {
    // A display's usable area (without panels and docks), in window units.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // The smallest window the screens are laid out for.
    static constexpr int MIN_WIDTH = 320;
    static constexpr int MIN_HEIGHT = 480;
    // The usable area counts the window's inside only; the window manager
    // puts a title bar above it, which must fit as well.
    static constexpr int FRAME_ALLOWANCE = 40;

    // The inside of the window when it is not fullscreen, in window units.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    // The remembered placement when it lies inside one of the usable areas
    // (its fullscreen flag is kept either way); otherwise the largest 9:16
    // portrait window that fits the first area (the primary display) with
    // its title bar, never below the minimum, centred on it.
    static WindowPlacement Choose(const std::vector<Area>& usable,
                                  const std::optional<WindowPlacement>& remembered);

    // The placement kept at `path`, or none when the file is missing or
    // does not hold a whole one.
    static std::optional<WindowPlacement> Read(const std::string& path);
    // Replaces the file at `path` whole (a crash leaves the old one).
    bool Write(const std::string& path) const;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine::sdl
