// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the preference store file lives: the --store option of a program,
// else the program's environment variable, else its folder under
// $XDG_DATA_HOME, else under ~/.local/share.
class StoreLocation {
  public:
    static constexpr const char* FILE_NAME = "preferences.sqlite3";

    // Removes "--store PATH" or "--store=PATH" from the arguments and answers
    // the path. Throws std::invalid_argument when the path is missing.
    static std::optional<std::string> TakeOption(std::vector<std::string>& arguments);

    // Throws HomeDirectory::MissingError when it comes to the home folder
    // and there is none.
    static std::string Resolve(const std::optional<std::string>& option,
                               const std::string& environment, const std::string& folder);
};

}  // namespace platform
