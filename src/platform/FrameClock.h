// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace platform {

// Where a scene's frames take their time from: seconds on a monotonic scale
// with an arbitrary origin.
class FrameClock {
  public:
    virtual ~FrameClock() = default;
    virtual double Now() const = 0;
};

// The monotonic system clock, for the real program.
class RealClock final : public FrameClock {
  public:
    double Now() const override;

  private:
    std::chrono::steady_clock::time_point _origin = std::chrono::steady_clock::now();
};

// A clock that only moves when told, for tests and tools.
class ManualClock final : public FrameClock {
  public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }
    void Set(double seconds) { _now = seconds; }

  private:
    double _now = 0;
};

}  // namespace platform
