// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// prefix + i, built so that GCC 12's overlap warning stays quiet.
inline std::string Key(const char* prefix, long i) {
    std::string key = prefix;
    key += std::to_string(i);
    return key;
}

// The text the writer stores for index i: long enough that a write spans
// several pages of the database.
inline std::string WriterText(int i) {
    std::string text = Key("entry ", i) + ":";
    while (text.size() < 6000) {
        text += std::to_string(i * 7919 + static_cast<int>(text.size()));
    }
    return text;
}
