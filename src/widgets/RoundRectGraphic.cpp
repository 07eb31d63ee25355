// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/RoundRectGraphic.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace {

constexpr float HALF_PI = 1.5707964f;

}  // namespace

void RoundRectGraphic::OnPopulateMesh(engine::Mesh& mesh) const {
    mesh.Clear();
    const engine::RectTransform* transform = rectTransform();
    const engine::Rect rect = transform->rect();
    const engine::Vector2 pivot = transform->pivot();
    const float w = rect.width;
    const float h = rect.height;
    const float r = static_cast<float>(radius);
    const float left = -pivot.x * w;
    const float right = (1 - pivot.x) * w;
    const float bottom = -pivot.y * h;
    const float top = (1 - pivot.y) * h;
    const float rb = doesNotHaveBottom ? 0.0f : r;
    const float rt = hasTop ? r : 0.0f;

    const engine::Color32 color32 = engine::Color32::From(color);
    auto add = [&](float x, float y) {
        engine::UIVertex vertex;
        vertex.position = {x, y, 0};
        vertex.color = color32;
        mesh.AddVertex(vertex);
    };

    // Central band, then the top and bottom bands whose inner corners are
    // the centres of the corner arcs.
    add(left, bottom + rb);
    add(left, top - rt);
    add(right, top - rt);
    add(right, bottom + rb);
    add(left + r, top - r);
    add(left + r, top);
    add(right - r, top);
    add(right - r, top - r);
    add(left + r, bottom + r);
    add(left + r, bottom);
    add(right - r, bottom);
    add(right - r, bottom + r);

    // Quarter circles cut into 21 equal segments; their end points are the
    // band vertices, so only the 20 inner points of each arc are added.
    // Angles in single precision and sines rounded from double give the same
    // vertices on every compiler and library, which the mesh tests pin down.
    auto arc = [&](float cx, float cy, float turn, float offset) {
        for (int i = 1; i < ARC_SEGMENTS; ++i) {
            float fraction = static_cast<float>(i) / static_cast<float>(ARC_SEGMENTS);
            float a = (fraction + offset) * turn;
            float cosA = static_cast<float>(std::cos(static_cast<double>(a)));
            float sinA = static_cast<float>(std::sin(static_cast<double>(a)));
            add(cx + cosA * r, cy + sinA * r);
        }
    };
    arc(left + r, bottom + r, -HALF_PI, 1);   // 12-31: bottom-left
    arc(right - r, bottom + r, -HALF_PI, 0);  // 32-51: bottom-right
    arc(left + r, top - r, HALF_PI, 1);       // 52-71: top-left
    arc(right - r, top - r, HALF_PI, 0);      // 72-91: top-right

    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
    if (hasTop) {
        mesh.AddTriangle(4, 5, 6);
        mesh.AddTriangle(6, 7, 4);
    }
    if (!doesNotHaveBottom) {
        mesh.AddTriangle(8, 9, 10);
        mesh.AddTriangle(10, 11, 8);
        for (uint32_t k = 13; k <= 31; ++k) {
            mesh.AddTriangle(8, k - 1, k);
        }
        mesh.AddTriangle(8, 9, 12);
        mesh.AddTriangle(8, 0, 31);
        for (uint32_t k = 32; k <= 50; ++k) {
            mesh.AddTriangle(11, k, k + 1);
        }
        mesh.AddTriangle(11, 3, 32);
        mesh.AddTriangle(11, 10, 51);
    }
    if (hasTop) {
        for (uint32_t k = 52; k <= 70; ++k) {
            mesh.AddTriangle(4, k, k + 1);
        }
        mesh.AddTriangle(4, 5, 52);
        mesh.AddTriangle(4, 1, 71);
        for (uint32_t k = 72; k <= 90; ++k) {
            mesh.AddTriangle(7, k, k + 1);
        }
        mesh.AddTriangle(7, 2, 72);
        mesh.AddTriangle(7, 6, 91);
    }
}
