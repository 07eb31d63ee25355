// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"

// Spins its element at a constant rate. The angle follows the clock rather
// than adding up frame by frame, so it never drifts.
class Rotator : public engine::Component {
  public:
    float degreePerSecond = 0;

  protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

  private:
    void Apply();
};
