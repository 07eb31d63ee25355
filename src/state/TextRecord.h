// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sstream>
#include <string>

// The records of the daily pizza, the custom puzzles and the statistics are
// text, a fact a line: its kind, then its fields ("win 19787 512"). Reads
// each line, handing `read` the kind and the rest of the line to take the
// fields from; a line `read` cannot use it simply passes over.
template <typename Read>
void ForEachRecordLine(const std::string& text, Read read) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        read(kind, fields);
    }
}
