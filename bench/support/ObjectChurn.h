// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Scene.h"

namespace bench {

// Every object in the scene, roots and all their descendants.
size_t CountSceneObjects(const engine::Scene& scene);

// How far the number of scene objects strays from where it started while a
// benchmark runs: the most created plus the most destroyed at any sample.
// A screen that moves things without making new ones stays at 0.
class ObjectChurn {
  public:
    explicit ObjectChurn(const engine::Scene& scene);
    void Sample(const engine::Scene& scene);
    double changed() const { return static_cast<double>((_most - _start) + (_start - _least)); }

  private:
    int64_t _start, _most, _least;
};

}  // namespace bench
