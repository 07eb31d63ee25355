// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// The news that progress cannot be saved (a full disk, a read-only store),
// kept by the store that found out until the screen tells the player. A log
// line alone is read by nobody: the player would go on playing and lose it
// all at the next start. Told once per store; the store keeps the changes
// in memory and writes them with the first write that succeeds.
class SaveTrouble {
  public:
    enum class Kind { NONE, FULL, READ_ONLY, OTHER };

    // The store could not write (or will not, during this run).
    void Report(Kind kind);
    // The trouble reported and not told yet: once, then NONE for the rest
    // of the store's life.
    Kind TakeUntold();
    // What the player reads, in plain words.
    static std::string Message(Kind kind);

  private:
    Kind _untold = Kind::NONE;
    bool _told = false;
};

}  // namespace platform
