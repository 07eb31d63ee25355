// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Base of the components that place their active children. The scene runs
// the layout before the pointer is handled and after each frame (and on
// Scene::UpdateLayout()), parents before children, so a nested group sees
// the size its parent gave it. A child's rectangle is set as anchored at
// the top-left corner of this rectangle with its own pivot.
class LayoutGroup : public Component {
  public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    virtual void ApplyLayout() = 0;

  protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Places `child` at `pos` (from the top-left inner corner, x right, y
    // down) with `size`, along one axis (0 = x, 1 = y).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
};

// Cells of one size in rows, left to right, top to bottom.
class GridLayoutGroup final : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
};

// Children side by side (horizontal) or stacked top down (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    // Whether the group sets its children's width / height; otherwise they
    // keep their own size along that axis.
    bool childControlWidth = false;
    bool childControlHeight = false;
    // With control: children share the whole space along the axis (or take
    // the whole cross size); without it they keep their own size.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void ApplyLayout() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

  private:
    bool _vertical;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
