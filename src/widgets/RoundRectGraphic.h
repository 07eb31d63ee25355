// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ui/MeshGraphic.h"

// A solid rectangle with rounded corners in the graphic's colour, built as
// its own triangle mesh. The top and bottom corner pairs switch between
// rounded and square independently, so stacked panels and tabs join flush.
// The mesh always holds all 92 vertices in a fixed order, whatever the
// flags, and only the triangles change.
class RoundRectGraphic : public engine::MeshGraphic {
  public:
    // Corner radius in the rectangle's own units; not limited to the size.
    int radius = 0;
    // True: the two top corners are rounded.
    bool hasTop = false;
    // True: the two bottom corners are square (note the opposite sense).
    bool doesNotHaveBottom = false;

    static constexpr int ARC_SEGMENTS = 21;
    static constexpr int VERTEX_COUNT = 92;

  protected:
    void OnPopulateMesh(engine::Mesh& mesh) const override;
};
