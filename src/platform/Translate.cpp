// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Translate.h"

namespace platform {

// Until catalogues are installed, every text reads as written.
std::string Tr(const char* english) {
    return english;
}

std::string TrN(const char* singular, const char* plural, long count) {
    return count == 1 ? singular : plural;
}

}  // namespace platform
