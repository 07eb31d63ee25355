// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Where a program finds its read-only files (pictures, sounds, the link to
// its font). Nothing is taken from the source tree: a copied or installed
// program carries its folder with it.
//
// In order: the folder named by the program's environment variable when it
// is set (a wrong one is an error, never silently passed over); else
// share/<folder> beside the executable (the build tree); else
// ../share/<folder> from the executable's directory (an install:
// <prefix>/bin and <prefix>/share).
class AssetLocation {
  public:
    // No folder was found; the message names every place looked at.
    class MissingError : public std::runtime_error {
      public:
        MissingError(const std::string& message, std::vector<std::string> tried)
            : std::runtime_error(message), _tried(std::move(tried)) {}
        const std::vector<std::string>& tried() const { return _tried; }

      private:
        std::vector<std::string> _tried;
    };

    // Resolves for the running executable. Throws MissingError.
    static std::string Resolve(const std::string& environment, const std::string& folder);
    // The same for an executable living in `executableDirectory`.
    static std::string Resolve(const std::string& environment, const std::string& folder,
                               const std::string& executableDirectory);

    // The directory of the running executable (empty when it cannot be told).
    static std::string ExecutableDirectory();
};

}  // namespace platform
