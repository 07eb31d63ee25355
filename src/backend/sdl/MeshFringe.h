// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::sdl {

// Soft edges for filled convex meshes. SDL_RenderGeometry decides each
// pixel by whether its centre is inside a triangle, so a rounded corner
// comes out stair-stepped. The fringe is a ring of extra vertices `width`
// pixels outside the shape's outline, each in the colour of the outline
// vertex it belongs to but fully transparent, and the triangles that join
// the outline to the ring: drawn blended after the mesh, the colour fades
// to nothing across one pixel. The mesh's own vertices stay where they are:
// moving the outline in would open cracks wherever an inner edge meets it
// (the rounded rectangle's bands do), so the shape looks half a pixel
// larger instead.
//
// Only meshes whose triangles exactly fill their convex hull get one (the
// outline is then the hull); any other shape is left as it is, since an
// outline taken from the hull would paint over its notches. The mesh's own
// vertices and triangles are never touched or reordered: the fringe only
// refers to them.
class MeshFringe {
  public:
    // How the renderer places vertices. SDL's software renderer truncates
    // each vertex to a whole pixel (in its own coordinates, y down from
    // `height`), so a ring a pixel out may land anywhere from nothing to two
    // pixels away; the fringe then sets its colours from where the vertices
    // will really be.
    struct PixelGrid {
        bool snaps = false;
        float height = 0;
        Vector2 Snap(Vector2 p) const;
    };

    // Builds the fringe of `vertices` and the valid triangles `indices`
    // (three per triangle). Afterwards `vertices()` holds the fringe's own
    // vertices (the outer ring; on a snapping grid an inner ring too), to be
    // placed after the mesh's, and `indices()` the fringe's triangles,
    // numbering the mesh's vertices first. False, and
    // both empty, when the mesh is not a filled convex shape.
    bool Build(const std::vector<MeshVertex>& vertices, const std::vector<int>& indices,
               PixelGrid grid, float width = 1.0f);

    const std::vector<MeshVertex>& vertices() const { return _outer; }
    const std::vector<int>& indices() const { return _indices; }

  private:
    // On a snapping grid, an arc's vertices a pixel or so apart often land
    // on the same pixel corner or on one straight line. The fringe follows
    // the outline as the renderer will draw it, without them: each is a
    // blended triangle pair for the software renderer, and showed nothing.
    void MergeOnGrid(const std::vector<MeshVertex>& vertices, PixelGrid grid);

    std::vector<int> _order;  // used vertices sorted by position, one per place
    std::vector<int> _hull;   // outline, counter-clockwise with y up
    std::vector<int> _kept;
    std::vector<uint8_t> _seen;
    std::vector<MeshVertex> _outer;
    std::vector<int> _indices;
};

}  // namespace engine::sdl
