// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The application's version as major.minor.patch.
struct VersionModel {
    // A version text that is not one to three decimal numbers joined by ".".
    class ArgumentError : public std::invalid_argument {
      public:
        ArgumentError(const std::string& message, std::string paramName)
            : std::invalid_argument(message), _paramName(std::move(paramName)) {}
        const std::string& ParamName() const { return _paramName; }

      private:
        std::string _paramName;
    };

    // "2" reads as 2.0.0 and "2.1" as 2.1.0. Throws ArgumentError with the
    // message "Malformed version: expected x.xx.xx" otherwise.
    explicit VersionModel(std::string_view version);

    int32_t major = 0;
    int32_t minor = 0;
    int32_t patch = 0;

    // "v1.2.3"
    std::string ToString() const;

    // The application's version, or 1.0.0 (with an error logged) when it
    // cannot be parsed.
    static VersionModel GetCurrentVersion();
    // The same from a given version text.
    static VersionModel GetCurrentVersion(std::string_view applicationVersion);
};
