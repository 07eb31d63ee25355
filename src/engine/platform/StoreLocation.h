#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the preference store file lives: the --store option of the game and
// the tools, else the environment variable SUDOKU_PIZZERIA_STORE, else
// $XDG_DATA_HOME/sudoku-pizzeria/, else ~/.local/share/sudoku-pizzeria/.
class StoreLocation {
  public:
    static constexpr const char* ENVIRONMENT = "SUDOKU_PIZZERIA_STORE";
    static constexpr const char* FILE_NAME = "preferences.sqlite3";

    // Removes "--store PATH" or "--store=PATH" from the arguments and answers
    // the path. Throws std::invalid_argument when the path is missing.
    static std::optional<std::string> TakeOption(std::vector<std::string>& arguments);

    static std::string Resolve(const std::optional<std::string>& option);
};

}  // namespace engine
