// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64: A-Z, a-z, 0-9, "+", "/", "=" padding, no line breaks.
class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Throws FormatError for a character outside the alphabet, misplaced
    // padding or a length that is not a multiple of 4.
    static std::vector<uint8_t> Decode(std::string_view text);
};
