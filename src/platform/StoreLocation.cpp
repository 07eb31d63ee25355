// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/StoreLocation.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/HomeDirectory.h"

namespace platform {

namespace {

// An unset variable and one set to nothing both come back as the empty string, so Resolve can fall
// through to its next choice on a single test.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::optional<std::string> StoreLocation::TakeOption(std::vector<std::string>& arguments) {
    std::optional<std::string> path;
    // The index moves on only past arguments that stay. After an erase the next one has slid into
    // slot i: with {a, --store, x, b} two go at i = 1, and b is then looked at there. A repeated
    // option is removed too, and the last path wins.
    for (size_t i = 0; i < arguments.size();) {
        const std::string& argument = arguments[i];
        if (argument == "--store") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                throw std::invalid_argument("--store needs a file path");
            }
            path = arguments[i + 1];
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                            arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        } else if (argument.starts_with("--store=")) {
            // 8 is the length of "--store=".
            path = argument.substr(8);
            if (path->empty()) {
                throw std::invalid_argument("--store needs a file path");
            }
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return path;
}

std::string StoreLocation::Resolve(const std::optional<std::string>& option,
                                   const std::string& environment, const std::string& folder) {
    if (option) {
        return *option;
    }
    std::string fromEnvironment = Environment(environment.c_str());
    if (!fromEnvironment.empty()) {
        return fromEnvironment;
    }
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    std::string data = Environment("XDG_DATA_HOME");
    // The empty test has to come first, as front() is undefined on an empty string.
    if (data.empty() || data.front() != '/') {
        data = HomeDirectory::Get() + "/.local/share";
    }
    return data + "/" + folder + "/" + FILE_NAME;
}

}  // namespace platform
