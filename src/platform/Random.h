// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "platform/Vector3.h"

namespace platform {

// The process-wide pseudo-random source. It is seeded from the operating
// system's entropy when the program starts; tests and tools seed it
// explicitly so that a run can be repeated draw for draw.
//
// The generator (xoshiro128**) and the mapping of its output to each kind of
// draw are our own, so a seed gives the same sequence on every platform and
// standard library.
class Random {
  public:
    // The shared source every game system draws from: the one a Use has
    // installed (the game context's), or a process-wide one seeded from the
    // operating system.
    static Random& Shared();

    // While a Use lives, Shared() answers its source. Uses nest; the source
    // must outlive the Use.
    class Use {
      public:
        explicit Use(Random& source);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

      private:
        Random* _outer;
    };

    explicit Random(uint64_t seed);
    // Seeds from std::random_device.
    Random();

    void Seed(uint64_t seed);

    // A uniform integer in [min, max); answers min when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // A uniform float in [0, 1], both ends included.
    float Value();
    // A uniform point inside the unit sphere (length <= 1).
    Vector3 InsideUnitSphere();

    uint32_t NextU32();

  private:
    uint32_t _s[4];
};

}  // namespace platform
