// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"

// Keeps its element centred in its parent and just large enough to cover
// it at a fixed width-to-height ratio, as a backdrop picture should: no
// stretching, the overflow cut evenly on both sides.
class AspectCover : public engine::Component {
  public:
    // Width over height of the picture.
    float aspect = 1;

    void Apply();

  protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }
};
