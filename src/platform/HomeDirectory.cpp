// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HomeDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

// Looks for the home folder in the environment first and in the account's password entry second;
// Get turns an empty answer into an exception.
std::optional<std::string> HomeDirectory::Find() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home);
    }
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // The call also returns 0 when the account has no entry, leaving `found` null, so both are
    // checked.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        // pw_dir points into the local buffer, so it is copied out.
        return std::string(found->pw_dir);
    }
    return std::nullopt;
}

std::string HomeDirectory::Get() {
    if (std::optional<std::string> home = Find()) {
        return *home;
    }
    throw MissingError(
        "there is no home folder to keep the progress in (HOME is not set and the account has "
        "none); set HOME, or choose a file with --store PATH");
}

}  // namespace platform
