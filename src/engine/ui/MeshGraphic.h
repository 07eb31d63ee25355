// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

struct UIVertex {
    Vector3 position;  // local units, relative to the element's pivot
    Color32 color;
    Vector2 uv0;
};

// The triangles a mesh graphic fills in.
struct Mesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddVertex(const UIVertex& v) { vertices.push_back(v); }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
};

// A graphic whose triangle mesh the subclass fills. The mesh is rebuilt
// whenever the element's size, pivot or colour changed, or the subclass
// called SetVerticesDirty() after changing its own settings.
class MeshGraphic : public Graphic {
  public:
    // The mesh in local units, rebuilt first when needed.
    const Mesh& GetMesh() const;
    void SetVerticesDirty() { _dirty = true; }

    void Draw(const DrawContext& context, DrawList& out) const override;

  protected:
    // Fills `mesh` (already cleared) for the element's current rectangle.
    virtual void OnPopulateMesh(Mesh& mesh) const = 0;

  private:
    mutable Mesh _mesh;
    mutable bool _dirty = true;
    mutable Rect _builtRect;
    mutable Color _builtColor;
};

}  // namespace engine
