// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// The wall clock in UTC: what the daily gift measures its day against.
// Everything that asks for the date goes through here, so that a test can
// put the whole program at any moment (the 2038 rollover, say) without
// touching the machine's clock.
class UtcClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The manual clock in force, if any; otherwise the system's clock.
    static TimePoint Now();

    // While a Manual lives, Now() answers its time instead of the system's.
    // Manuals nest; the innermost one wins.
    class Manual {
      public:
        explicit Manual(TimePoint start);
        // Seconds since 1970-01-01 00:00:00 UTC; may lie before 1970 or past 2038.
        explicit Manual(int64_t secondsSinceEpoch);
        ~Manual();
        Manual(const Manual&) = delete;
        Manual& operator=(const Manual&) = delete;

        void Set(TimePoint time) { _now = time; }
        void SetSeconds(int64_t secondsSinceEpoch);
        void Advance(std::chrono::system_clock::duration by) { _now += by; }
        TimePoint Time() const { return _now; }

      private:
        friend class UtcClock;
        TimePoint _now;
        Manual* _outer;
    };
};

}  // namespace platform
