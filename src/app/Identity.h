#pragma once

#include <optional>
#include <string>

#include "platform/AppInfo.h"
#include "platform/StoreLocation.h"

// Who the game is, for the platform services that name its files and
// settings. The platform layer is told these names; it knows no game.
struct Identity {
    static constexpr const char* PRODUCT_NAME = "Sudoku Pizzeria";
    // The folder under the user's data directory ($XDG_DATA_HOME or
    // ~/.local/share) that holds the save, the usage events and screenshots.
    static constexpr const char* DATA_FOLDER = "sudoku-pizzeria";
    // Points the game and its tools at another preference store file.
    static constexpr const char* STORE_ENVIRONMENT = "SUDOKU_PIZZERIA_STORE";

    static std::string UserDataDirectory() {
        return platform::AppInfo::UserDataDirectory(DATA_FOLDER);
    }
    // The store file: the --store option, else $SUDOKU_PIZZERIA_STORE, else
    // preferences.sqlite3 in the user data directory.
    static std::string StorePath(const std::optional<std::string>& option) {
        return platform::StoreLocation::Resolve(option, STORE_ENVIRONMENT, DATA_FOLDER);
    }
};
