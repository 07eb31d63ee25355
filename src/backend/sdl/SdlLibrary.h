// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace engine::sdl {

// Shuts SDL and its helper libraries down when the program ends, so that
// nothing they hold (the session bus connection, font caches) outlives
// main. Create one first thing in main, before any window or sound.
class SdlLibrary {
  public:
    SdlLibrary() = default;
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
};

}  // namespace engine::sdl
