// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// The player's home folder: $HOME, else (unset or empty, as under some
// service managers and sudo setups) the account's home in the password
// database. Never the current folder: progress kept wherever the game
// happened to be started from is progress lost at the next start.
class HomeDirectory {
  public:
    class MissingError : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // None when neither knows a home.
    static std::optional<std::string> Find();
    // Throws MissingError, with a message for the player, when there is none.
    static std::string Get();
};

}  // namespace platform
