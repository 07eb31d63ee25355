// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// Stored text or bytes that cannot be decoded: bad Base64, a truncated or
// malformed record stream, a record of unexpected shape. The message says
// what and where; the save layer logs it after "Exception=".
class FormatError : public std::runtime_error {
  public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};
