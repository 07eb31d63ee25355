// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ui/MeshGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// Keeps the subclass's triangles cached in local units and turns them into screen-space draw
// commands. Draw takes the mesh from GetMesh, which rebuilds it only after a change, and applies
// the transform and group alpha to a copy, so moving or fading an element needs no rebuild.
const Mesh& MeshGraphic::GetMesh() const {
    const Rect r = rectTransform()->rect();
    if (_dirty || !(r == _builtRect) || !(color == _builtColor)) {
        _mesh.Clear();
        OnPopulateMesh(_mesh);
        _dirty = false;
        _builtRect = r;
        _builtColor = color;
    }
    return _mesh;
}

void MeshGraphic::Draw(const DrawContext& context, DrawList& out) const {
    const Mesh& mesh = GetMesh();
    if (mesh.indices.empty()) {
        return;
    }
    DrawMesh m;
    m.vertices.reserve(mesh.vertices.size());
    for (const UIVertex& v : mesh.vertices) {
        Color32 c = v.color;
        // Rounded and clamped to fit 8 bits: 200 at a group alpha of 0.5 becomes 100.
        c.a = static_cast<uint8_t>(
            std::lround(std::clamp(static_cast<float>(c.a) * context.alpha, 0.0f, 255.0f)));
        m.vertices.push_back(
            {ToVector2(context.localToScreen.MultiplyPoint(v.position)), c, v.uv0});
    }
    m.indices = mesh.indices;
    m.clip = context.clip;
    out.emplace_back(std::move(m));
}

}  // namespace engine
