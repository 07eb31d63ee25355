// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Positions a group's children by overwriting their anchors, size and anchored position. Each
// ApplyLayout collects the children through LayoutChildren, works out sizes and a start offset
// from padding, spacing and alignment, and writes the result one axis at a time through
// SetChildAlongAxis. Offsets grow right and down from the top-left corner until SetChildAlongAxis
// turns them into the upward y of RectTransform. The groups keep no results between runs, so a
// child that keeps its own size has it read back from its RectTransform on the next run.
float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Where the children's block sits in the free space: 0 at the start of the
// axis (left, top), 1 at its end.
float AlignAlong(Alignment a, int axis) {
    const Vector2 f = AlignmentFraction(a);
    // Vertical offsets here count from the top, so the y fraction is flipped.
    return axis == 0 ? f.x : 1.0f - f.y;
}

float PaddingStart(const Padding& p, int axis) {
    return axis == 0 ? p.left : p.top;
}
float PaddingTotal(const Padding& p, int axis) {
    return axis == 0 ? p.left + p.right : p.top + p.bottom;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    const SceneObject* self = sceneObject();
    const auto& children = self->children();
    // A child is being destroyed when this object is, or when it was marked
    // itself: one walk up the tree for all of them.
    const bool destroying = self->isDestroying();
    std::vector<RectTransform*> out;
    out.reserve(children.size());
    for (const auto& child : children) {
        if (child->activeSelf() && !destroying && !Lifecycle::DestroyingItself(child.get())) {
            out.push_back(child->rectTransform());
        }
    }
    return out;
}

// Reads all the layout values first and changes only the chosen axis, so a call for x leaves y as
// it was. Both anchors on that axis collapse to one edge of the parent, which makes sizeDelta the
// actual size; a child that was stretched by its anchors stops following the parent there.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    Vector2 anchorMin = child->anchorMin();
    Vector2 anchorMax = child->anchorMax();
    Vector2 sizeDelta = child->sizeDelta();
    Vector2 anchored = child->anchoredPosition();
    const Vector2 pivot = child->pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
        sizeDelta.x = size;
        // The anchored position refers to the pivot, not the edge: pos 10, size 100 and pivot 0.5
        // give 60.
        anchored.x = pos + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1;
        sizeDelta.y = size;
        // Down is negative from the top anchor: pos 10, size 40 and pivot 0.5 give -30.
        anchored.y = -pos - size * (1 - pivot.y);
    }
    child->SetAnchors(anchorMin, anchorMax);
    child->SetSizeDelta(sizeDelta);
    child->SetAnchoredPosition(anchored);
}

void GridLayoutGroup::ApplyLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const int n = static_cast<int>(children.size());
    const Rect r = rectTransform()->rect();
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            break;
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            // Rounds up so that the children fit in the given rows: 7 children in 3 rows need 3
            // columns. Cells are still filled row by row, so 4 children with a count of 3 make 2
            // columns and only 2 rows.
            columns = (n + rows - 1) / rows;
            break;
        }
        case Constraint::Flexible: {
            const float inner = r.width - padding.left - padding.right;
            // The last column needs no spacing after it, hence the extra spacing.x on top: an
            // inner width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small
            // term keeps float rounding from losing a column that fits exactly.
            columns = static_cast<int>(
                std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
            break;
        }
    }
    // The early return guarantees n is at least 1, so the bounds are valid. At least one column is
    // kept when the width is too small, and no more columns than children, so the alignment below
    // works on the block really used.
    columns = std::clamp(columns, 1, n);
    const int rows = (n + columns - 1) / columns;
    const Vector2 required{
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    const Vector2 size = r.size();
    float start[2];
    for (int axis = 0; axis < 2; ++axis) {
        // Negative when the cells need more than the padded space; a centred block then sticks out
        // equally on both sides.
        const float free = Along(size, axis) - PaddingTotal(padding, axis) - Along(required, axis);
        start[axis] = PaddingStart(padding, axis) + free * AlignAlong(childAlignment, axis);
    }
    for (int i = 0; i < n; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        SetChildAlongAxis(children[i], 0,
                          start[0] + (cellSize.x + spacing.x) * static_cast<float>(column),
                          cellSize.x);
        SetChildAlongAxis(children[i], 1,
                          start[1] + (cellSize.y + spacing.y) * static_cast<float>(row),
                          cellSize.y);
    }
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const int main = _vertical ? 1 : 0;
    const int cross = 1 - main;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const Vector2 size = rectTransform()->rect().size();
    const float n = static_cast<float>(children.size());
    const float availMain = Along(size, main) - PaddingTotal(padding, main);
    const float availCross = Along(size, cross) - PaddingTotal(padding, cross);

    std::vector<float> lengths;
    float total = spacing * (n - 1);
    for (RectTransform* child : children) {
        const float own = Along(child->rect().size(), main);
        // An equal share needs both flags; with either one off the child's own length is used. For
        // 320 available, spacing 10 and 3 children, each gets (320 - 20) / 3 = 100, which uses up
        // the space and leaves the alignment nothing to move.
        const float length =
            control[main] && expand[main] ? (availMain - spacing * (n - 1)) / n : own;
        lengths.push_back(length);
        total += length;
    }
    float pos =
        PaddingStart(padding, main) + (availMain - total) * AlignAlong(childAlignment, main);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const float crossLength =
            control[cross] && expand[cross] ? availCross : Along(child->rect().size(), cross);
        const float crossPos = PaddingStart(padding, cross) +
                               (availCross - crossLength) * AlignAlong(childAlignment, cross);
        SetChildAlongAxis(child, main, pos, lengths[i]);
        SetChildAlongAxis(child, cross, crossPos, crossLength);
        pos += lengths[i] + spacing;
    }
}

}  // namespace engine
