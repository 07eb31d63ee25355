// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ui/LayoutGroup.h"

// Children in rows of a fixed number of columns, left to right, top to
// bottom, each at its own size: a column is as wide as its widest child and
// a row as tall as its tallest. The board's box slices differ in size (the
// rim boxes carry the crust), so a grid of one cell size cannot hold them.
class BoxGridLayout final : public engine::LayoutGroup {
  public:
    int columnCount = 3;
    engine::Vector2 spacing{0, 0};

    // The size the children take with the spacing, padding excluded.
    engine::Vector2 ContentSize() const;

    void ApplyLayout() override;
};
