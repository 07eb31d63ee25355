// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/KeptAside.h"

#include <chrono>
#include <ctime>

#include "platform/UtcClock.h"

namespace platform {

// Builds keys for values set aside and takes them apart again. Keep asks KeyFor for a key stamped
// with the current UTC second, then stores the text there.
std::string KeptAside::TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(UtcClock::Now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

std::string KeptAside::KeyFor(std::string_view key) {
    return std::string(PREFIX) + std::string(key) + "/" + TimeStamp();
}

std::string KeptAside::OriginalKey(std::string_view asideKey) {
    if (!IsAside(asideKey)) {
        return "";
    }
    std::string_view rest = asideKey.substr(PREFIX.size());
    // Cuts at the last slash because the original key may contain slashes itself:
    // "aside/a/b/20270115-080000" gives "a/b".
    const size_t slash = rest.rfind('/');
    return slash == std::string_view::npos ? "" : std::string(rest.substr(0, slash));
}

// Text already kept under the candidate key ends the search, so keeping the same text twice in one
// second makes one entry; different text moves on to "-2", then "-3".
std::string KeptAside::Keep(PreferenceStore& store, std::string_view key, std::string_view text) {
    std::string aside = KeyFor(key);
    // Two in the same second: the later one gets a number of its own.
    for (int n = 2; store.HasKey(aside) && store.GetString(aside) != text; ++n) {
        aside = KeyFor(key) + "-" + std::to_string(n);
    }
    store.SetString(aside, text);
    return aside;
}

}  // namespace platform
