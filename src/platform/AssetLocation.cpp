// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AssetLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Finds the folder with the program's assets, or throws an error that lists where it looked. A
// non-empty environment variable decides alone; otherwise two places relative to the executable
// are tried in order. Each path is made absolute and normalised before it is tested, so the error
// reports exactly the paths that were checked.
bool IsFolder(const fs::path& path) {
    std::error_code error;
    // With the error_code overload a missing or unreadable path answers false instead of throwing.
    return fs::is_directory(path, error);
}

// Without "..": the path in a message is where the program really looked.
std::string Clean(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // When no absolute path can be formed, the path as given is normalised instead.
    return (error ? path : absolute).lexically_normal().string();
}

}  // namespace

std::string AssetLocation::Resolve(const std::string& environment, const std::string& folder) {
    return Resolve(environment, folder, ExecutableDirectory());
}

std::string AssetLocation::Resolve(const std::string& environment, const std::string& folder,
                                   const std::string& executableDirectory) {
    // A variable that is set but empty counts as unset, and an empty variable name skips the
    // lookup.
    const char* chosen = environment.empty() ? nullptr : std::getenv(environment.c_str());
    if (chosen != nullptr && chosen[0] != '\0') {
        std::string path = Clean(chosen);
        if (IsFolder(path)) {
            return path;
        }
        throw MissingError(environment + " names " + path + ", which is not a folder", {path});
    }
    std::vector<std::string> tried;
    // Without this check an empty directory would make the candidates relative, and they would be
    // looked up in the working directory.
    if (!executableDirectory.empty()) {
        const fs::path bin = executableDirectory;
        // For /opt/game/bin and folder "x" this tries /opt/game/bin/share/x, then
        // /opt/game/share/x.
        for (const fs::path& candidate : {bin / "share" / folder, bin / ".." / "share" / folder}) {
            tried.push_back(Clean(candidate));
            if (IsFolder(tried.back())) {
                return tried.back();
            }
        }
    }
    std::string message = "the asset folder was not found; looked ";
    if (tried.empty()) {
        message += "nowhere, since the program's own location is unknown";
    } else {
        message += "in";
        for (size_t i = 0; i < tried.size(); ++i) {
            message += (i == 0 ? " " : " and ") + tried[i];
        }
    }
    message += "; set " + environment + " to the folder that holds the game's files";
    throw MissingError(message, std::move(tried));
}

// On Linux /proc/self/exe links to the running binary, so the result does not depend on the
// working directory or on how the program was started.
std::string AssetLocation::ExecutableDirectory() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

}  // namespace platform
