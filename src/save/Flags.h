// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names of the flag and integer keys. They are stored under the save id
// ("default-save/COIN"), through Save or the state manager.
class Flags {
  public:
    static constexpr const char* COIN = "COIN";
    static constexpr const char* TUTORIAL_1 = "TUTORIAL_1";
    static constexpr const char* RATE_OPPORTUNITY_COUNT = "RATE_OPPORTUNITY_COUNT";
    static constexpr const char* HAS_RATED = "HAS_RATED";
    static constexpr const char* HAS_SHOWN_RATE_POPUP = "HAS_SHOWN_RATE_POPUP";
    // Seconds since 1970-01-01 00:00:00 UTC.
    static constexpr const char* LAST_DAILY_GIFT_COIN = "LAST_DAILY_GIFT_COIN";
};
