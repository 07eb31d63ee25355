// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/TextUtility.h"

#include <cstdio>

#include "platform/NumberFormat.h"

// Turns coin amounts and durations into display strings: coins go to the platform's current number
// format, while durations are split by integer division and printed by hand.
std::string TextUtility::CoinText(int32_t coins) {
    return platform::NumberFormat::Current().Format(coins);
}

std::string TextUtility::TimeSpanText(int32_t seconds) {
    // In 64 bits, so that the most negative time has a magnitude.
    int64_t left = seconds;
    const bool negative = left < 0;
    if (negative) {
        left = -left;
    }
    // Each remainder drops what the larger unit already holds: 90061 seconds give 1 day, 1 hour, 1
    // minute and 1 second, so "1.01:01:01".
    const int64_t days = left / 86400;
    const int64_t hours = left / 3600 % 24;
    const int64_t minutes = left / 60 % 60;
    const int64_t secs = left % 60;
    // The longest result, "-24855.03:14:08" for the most negative time, fits.
    char text[40];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", negative ? "-" : "",
                      static_cast<long long>(days), static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(secs));
    } else {
        std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "",
                      static_cast<long long>(hours), static_cast<long long>(minutes),
                      static_cast<long long>(secs));
    }
    return text;
}
