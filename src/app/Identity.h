// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "platform/AppInfo.h"
#include "platform/AssetLocation.h"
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
    // The folder of the game's pictures, sounds and font link under share/:
    // beside the program in the build tree, <prefix>/share/ once installed.
    // assets/CMakeLists.txt reads this line to stage and install it.
    static constexpr const char* ASSETS_FOLDER = "sudoku-pizzeria";
    // Points the game and its tools at another asset folder.
    static constexpr const char* ASSETS_ENVIRONMENT = "SUDOKU_PIZZERIA_ASSETS";

    static std::string UserDataDirectory() {
        return platform::AppInfo::UserDataDirectory(DATA_FOLDER);
    }
    // The store file: the --store option, else $SUDOKU_PIZZERIA_STORE, else
    // preferences.sqlite3 in the user data directory.
    static std::string StorePath(const std::optional<std::string>& option) {
        return platform::StoreLocation::Resolve(option, STORE_ENVIRONMENT, DATA_FOLDER);
    }
    // The asset folder: $SUDOKU_PIZZERIA_ASSETS, else the one beside the
    // program. Throws platform::AssetLocation::MissingError naming where it looked.
    static std::string AssetsDirectory() {
        return platform::AssetLocation::Resolve(ASSETS_ENVIRONMENT, ASSETS_FOLDER);
    }
};
