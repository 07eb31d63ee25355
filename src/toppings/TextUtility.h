// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// Text formatting shared by every screen.
class TextUtility {
  public:
    TextUtility() = delete;

    // A coin amount as the device writes whole numbers, always with digit
    // grouping and no decimals: 25000 reads "25,000" in English.
    static std::string CoinText(int32_t coins);
    // A duration in whole seconds as hours, minutes and seconds, two digits
    // each: 125 reads "00:02:05". A day or more begins with the number of
    // days and a point ("1.00:00:00"); a negative duration with a minus.
    static std::string TimeSpanText(int32_t seconds);
};
