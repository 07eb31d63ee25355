// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/UtcClock.h"

namespace platform {

namespace {

// Answers the time of the innermost living Manual, or the system clock's when g_manual is null.
// Each Manual puts itself in force when made and remembers the one before it.
UtcClock::Manual* g_manual = nullptr;

}  // namespace

UtcClock::TimePoint UtcClock::Now() {
    if (g_manual != nullptr) {
        return g_manual->_now;
    }
    return std::chrono::system_clock::now();
}

UtcClock::Manual::Manual(TimePoint start) : _now(start), _outer(g_manual) {
    g_manual = this;
}

UtcClock::Manual::Manual(int64_t secondsSinceEpoch)
    : Manual(TimePoint(std::chrono::seconds(secondsSinceEpoch))) {}

UtcClock::Manual::~Manual() {
    // Manuals must end in the reverse order of their making, or this would bring back the wrong
    // one.
    g_manual = _outer;
}

void UtcClock::Manual::SetSeconds(int64_t secondsSinceEpoch) {
    _now = TimePoint(std::chrono::seconds(secondsSinceEpoch));
}

}  // namespace platform
