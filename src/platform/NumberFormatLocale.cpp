// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numeric conventions of a named locale, read from the C library's
// locale tables. The browser build has no such tables and links its own
// ForLocale instead (src/backend/web/NumberFormatLocale.cpp).
#include <langinfo.h>
#include <locale.h>

#include <climits>

#include "platform/NumberFormat.h"

namespace platform {

namespace {

// The C library's grouping string: one byte per group size, the last one
// repeating, CHAR_MAX (or a non-positive size) ending the grouping.
std::vector<int> ParseGrouping(const char* grouping) {
    std::vector<int> groups;
    for (const char* g = grouping; *g != '\0'; ++g) {
        if (*g == CHAR_MAX || *g <= 0) {
            // A terminator right after sizes means "no more groups": the
            // last size must not repeat. Mark it with 0.
            if (!groups.empty()) {
                groups.push_back(0);
            }
            break;
        }
        groups.push_back(*g);
    }
    return groups;
}

}  // namespace

NumberFormat NumberFormat::ForLocale(const std::string& name) {
    // An empty name would make the C library consult the environment
    // itself; that is FromEnvironment's job, so the answer stays predictable.
    if (name.empty()) {
        return English();
    }
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return English();
    }
    std::string separator = nl_langinfo_l(THOUSEP, locale);
    std::vector<int> groups = ParseGrouping(nl_langinfo_l(GROUPING, locale));
    freelocale(locale);
    if (separator.empty() || groups.empty()) {
        return English();
    }
    return NumberFormat(std::move(separator), std::move(groups));
}

}  // namespace platform
