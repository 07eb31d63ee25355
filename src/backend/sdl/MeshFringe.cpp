// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/MeshFringe.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// How far out the ring lies on a snapping grid, in fringe widths. Its
// colours still fade over one width; the extra reach only makes sure the
// snapped triangles cover every pixel centre the ramp reaches, which a ring
// one width out often misses once both ends have moved.
constexpr float SNAPPED_REACH = 1.5f;

// Twice the signed area of the triangle o, a, b: positive when it turns
// counter-clockwise (y up).
double Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// The outward unit normal of the edge a -> b of a counter-clockwise outline.
Vector2 Outward(Vector2 a, Vector2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    return length > 0 ? Vector2{dy / length, -dx / length} : Vector2{0, 0};
}

}  // namespace

void MeshFringe::MergeOnGrid(const std::vector<MeshVertex>& vertices, PixelGrid grid) {
    auto snapped = [&](int i) { return grid.Snap(vertices[i].position); };
    _kept.clear();
    for (int i : _hull) {
        if (_kept.empty() || !(snapped(i) == snapped(_kept.back()))) {
            _kept.push_back(i);
        }
    }
    while (_kept.size() > 1 && snapped(_kept.front()) == snapped(_kept.back())) {
        _kept.pop_back();
    }
    // Whole pixel positions: a point on the line of its neighbours is
    // exactly on it, and the outline keeps its shape without it.
    _hull.clear();
    const size_t n = _kept.size();
    for (size_t k = 0; k < n; ++k) {
        Vector2 prev = snapped(_hull.empty() ? _kept[(k + n - 1) % n] : _hull.back());
        if (Cross(prev, snapped(_kept[k]), snapped(_kept[(k + 1) % n])) != 0) {
            _hull.push_back(_kept[k]);
        }
    }
}

Vector2 MeshFringe::PixelGrid::Snap(Vector2 p) const {
    return {std::trunc(p.x), height - std::trunc(height - p.y)};
}

bool MeshFringe::Build(const std::vector<MeshVertex>& vertices, const std::vector<int>& indices,
                       PixelGrid grid, float width) {
    _outer.clear();
    _indices.clear();
    _hull.clear();
    _order.clear();
    if (indices.size() < 3) {
        return false;
    }
    // The area the triangles fill, overlaps counted twice.
    double filled = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        filled += std::abs(Cross(vertices[indices[t]].position, vertices[indices[t + 1]].position,
                                 vertices[indices[t + 2]].position));
    }
    // Every vertex a triangle uses, once: a vertex is in several triangles.
    _seen.assign(vertices.size(), 0);
    for (int i : indices) {
        if (!_seen[i]) {
            _seen[i] = 1;
            _order.push_back(i);
        }
    }
    auto before = [&](int a, int b) {
        Vector2 p = vertices[a].position, q = vertices[b].position;
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    };
    auto samePlace = [&](int a, int b) { return vertices[a].position == vertices[b].position; };
    std::sort(_order.begin(), _order.end(), before);
    _order.erase(std::unique(_order.begin(), _order.end(), samePlace), _order.end());
    if (_order.size() < 3) {
        return false;
    }
    // The convex hull, lower then upper half (monotone chain); points on an
    // edge are left out, they add nothing to the outline.
    auto at = [&](int i) { return vertices[i].position; };
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = _hull.size();
        for (size_t k = 0; k < _order.size(); ++k) {
            int i = pass == 0 ? _order[k] : _order[_order.size() - 1 - k];
            while (_hull.size() >= start + 2 &&
                   Cross(at(_hull[_hull.size() - 2]), at(_hull.back()), at(i)) <= 0) {
                _hull.pop_back();
            }
            _hull.push_back(i);
        }
        _hull.pop_back();  // the first point of the other half
    }
    if (_hull.size() < 3) {
        return false;
    }
    double hullArea = 0;
    for (size_t k = 1; k + 1 < _hull.size(); ++k) {
        hullArea += Cross(at(_hull[0]), at(_hull[k]), at(_hull[k + 1]));
    }
    // Triangles that overlap add up to more than the hull, gaps or notches
    // to less: only an exact cover is a filled convex shape.
    if (hullArea < 1e-6 || std::abs(filled - hullArea) > 1e-3 * hullArea + 1e-2) {
        _hull.clear();
        return false;
    }
    if (grid.snaps) {
        MergeOnGrid(vertices, grid);
        if (_hull.size() < 3) {
            return false;  // less than a pixel across: nothing to soften
        }
    }

    const int base = static_cast<int>(vertices.size());
    const size_t n = _hull.size();
    _outer.reserve(2 * n);
    _indices.reserve(n * 6);
    for (size_t k = 0; k < n; ++k) {
        Vector2 prev = at(_hull[(k + n - 1) % n]), here = at(_hull[k]),
                next = at(_hull[(k + 1) % n]);
        Vector2 n1 = Outward(prev, here), n2 = Outward(here, next);
        Vector2 sum{n1.x + n2.x, n1.y + n2.y};
        float length = std::sqrt(sum.x * sum.x + sum.y * sum.y);
        Vector2 normal = length > 0 ? Vector2{sum.x / length, sum.y / length} : n1;
        // Mitred, so the ring keeps its width along both edges; a very sharp
        // corner is capped instead of growing a long spike.
        float cosHalf = std::max(normal.x * n1.x + normal.y * n1.y, 0.25f);
        float reach = (grid.snaps ? SNAPPED_REACH : 1.0f) * width / cosHalf;
        MeshVertex outer = vertices[_hull[k]];
        outer.position = {here.x + normal.x * reach, here.y + normal.y * reach};
        if (grid.snaps) {
            // The renderer will move both rings onto whole pixels: each end
            // takes the colour the ramp has where it really lands (full on
            // the outline, none a width out).
            auto ramp = [&](Vector2 p, uint8_t alpha) {
                Vector2 q = grid.Snap(p);
                float d = std::max((q.x - here.x) * n1.x + (q.y - here.y) * n1.y,
                                   (q.x - here.x) * n2.x + (q.y - here.y) * n2.y);
                float share = std::clamp(1.0f - d / width, 0.0f, 1.0f);
                return static_cast<uint8_t>(std::lround(share * static_cast<float>(alpha)));
            };
            MeshVertex inner = vertices[_hull[k]];
            inner.color.a = ramp(inner.position, inner.color.a);
            outer.color.a = ramp(outer.position, outer.color.a);
            _outer.push_back(inner);
        } else {
            outer.color.a = 0;
        }
        _outer.push_back(outer);
    }
    // On a pixel grid the fringe has an inner ring of its own (inner, outer
    // per outline vertex); otherwise it starts at the mesh's own outline.
    const int stride = grid.snaps ? 2 : 1;
    for (size_t k = 0; k < n; ++k) {
        const size_t j = (k + 1) % n;
        const int outerK = base + stride * static_cast<int>(k) + stride - 1;
        const int outerJ = base + stride * static_cast<int>(j) + stride - 1;
        const int innerK = grid.snaps ? outerK - 1 : _hull[k];
        const int innerJ = grid.snaps ? outerJ - 1 : _hull[j];
        _indices.insert(_indices.end(), {innerK, outerK, outerJ, outerJ, innerJ, innerK});
    }
    return true;
}

}  // namespace engine::sdl
