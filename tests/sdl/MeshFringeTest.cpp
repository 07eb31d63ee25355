// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The soft fringe around filled convex meshes: where its ring lies, which
// meshes get one, and how it meets a renderer that snaps to whole pixels.
#include "backend/sdl/MeshFringe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Color32;
using engine::MeshVertex;
using engine::Vector2;
using engine::sdl::MeshFringe;

constexpr Color32 RED{255, 0, 0, 255};

std::vector<MeshVertex> Points(std::initializer_list<Vector2> points, Color32 color = RED) {
    std::vector<MeshVertex> vertices;
    for (Vector2 p : points) {
        vertices.push_back({p, color, {}});
    }
    return vertices;
}

// The mesh's vertices followed by the fringe's, as the renderer lays them out.
std::vector<MeshVertex> Joined(const std::vector<MeshVertex>& mesh, const MeshFringe& fringe) {
    std::vector<MeshVertex> all = mesh;
    all.insert(all.end(), fringe.vertices().begin(), fringe.vertices().end());
    return all;
}

double Area(const std::vector<MeshVertex>& v, const std::vector<int>& indices) {
    double sum = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vector2 a = v[indices[t]].position, b = v[indices[t + 1]].position,
                c = v[indices[t + 2]].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
}

const MeshFringe::PixelGrid EXACT{};

TEST(MeshFringeTest, ASquareGetsAMitredRingOnePixelWideThatFadesToNothing) {
    // Two triangles, one of them twice split, and an unused vertex far away.
    auto square = Points({{10, 10}, {10, 20}, {20, 20}, {20, 10}, {15, 10}, {500, 500}});
    const std::vector<int> triangles = {0, 1, 2, 2, 3, 4, 2, 4, 0};
    MeshFringe fringe;
    ASSERT_TRUE(fringe.Build(square, triangles, EXACT));
    // The point on the bottom edge and the unused vertex add no ring vertex.
    ASSERT_EQ(fringe.vertices().size(), 4u);
    for (const MeshVertex& v : fringe.vertices()) {
        EXPECT_EQ(v.color.a, 0);
        EXPECT_EQ(v.color.r, 255);
        // A corner's ring vertex sits one pixel out along both edges.
        float dx = std::min(std::abs(v.position.x - 10), std::abs(v.position.x - 20));
        float dy = std::min(std::abs(v.position.y - 10), std::abs(v.position.y - 20));
        EXPECT_NEAR(dx, 1, 1e-4) << v.position.x << "," << v.position.y;
        EXPECT_NEAR(dy, 1, 1e-4) << v.position.x << "," << v.position.y;
        EXPECT_TRUE(v.position.x < 10 || v.position.x > 20);
    }
    // The ring covers exactly the 12 x 12 square around the 10 x 10 one.
    EXPECT_NEAR(Area(Joined(square, fringe), fringe.indices()), 12 * 12 - 10 * 10, 1e-3);
    for (int index : fringe.indices()) {
        EXPECT_LT(index, 10);
        EXPECT_NE(index, 4) << "the edge point is no corner of the ring";
        EXPECT_NE(index, 5);
    }
}

TEST(MeshFringeTest, OnlyMeshesThatExactlyFillTheirConvexHullGetOne) {
    struct Case {
        const char* name;
        std::vector<MeshVertex> vertices;
        std::vector<int> triangles;
    };
    const Case cases[] = {
        // An L: its hull would cover the notch.
        {"not convex",
         Points({{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}}),
         {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}},
        {"overlapping triangles",
         Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}}),
         {0, 1, 2, 0, 1, 2, 2, 3, 0}},
        {"two triangles meeting at a point",
         Points({{0, 0}, {0, 10}, {5, 5}, {10, 0}, {10, 10}}),
         {0, 1, 2, 2, 3, 4}},
        {"flat", Points({{0, 0}, {5, 5}, {10, 10}}), {0, 1, 2}},
        {"all in one place", Points({{3, 3}, {3, 3}, {3, 3}}), {0, 1, 2}},
        {"no triangle", Points({{0, 0}, {0, 10}}), {}},
    };
    for (const Case& c : cases) {
        MeshFringe fringe;
        EXPECT_FALSE(fringe.Build(c.vertices, c.triangles, EXACT)) << c.name;
        EXPECT_TRUE(fringe.vertices().empty()) << c.name;
        EXPECT_TRUE(fringe.indices().empty()) << c.name;
    }
    // A triangle wound either way, and a fan from a vertex the outline has twice.
    MeshFringe fringe;
    EXPECT_TRUE(fringe.Build(Points({{0, 0}, {10, 0}, {0, 10}}), {0, 2, 1}, EXACT));
    EXPECT_TRUE(fringe.Build(Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
                             {0, 1, 2, 2, 3, 4}, EXACT));
    EXPECT_EQ(fringe.vertices().size(), 4u);
}

TEST(MeshFringeTest, KeepsEachOutlineVertexsColourAndTheMeshAlphaScalesIt) {
    auto quad = Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    quad[2].color = Color32{0, 0, 255, 128};
    MeshFringe fringe;
    ASSERT_TRUE(fringe.Build(quad, {0, 1, 2, 2, 3, 0}, EXACT));
    // The ring vertex nearest each corner carries that corner's colour.
    for (const MeshVertex& v : fringe.vertices()) {
        bool blueCorner = v.position.x > 10 && v.position.y > 10;
        EXPECT_EQ(v.color.b, blueCorner ? 255 : 0);
        EXPECT_EQ(v.color.r, blueCorner ? 0 : 255);
    }
}

TEST(MeshFringeTest, OnASnappingGridEachRingEndTakesTheRampWhereItLands) {
    // The software renderer moves vertices onto whole pixels. A square on
    // pixel corners keeps its outline where it is: full colour there.
    // Moved half a pixel, the outline lands half a pixel out: half colour.
    const MeshFringe::PixelGrid grid{true, 100};
    struct Case {
        float offset;
        int innerAlpha;
    };
    for (const Case& c : {Case{0, 255}, Case{0.5f, 128}}) {
        const float o = c.offset;
        auto square =
            Points({{10 + o, 10 + o}, {10 + o, 20 + o}, {20 + o, 20 + o}, {20 + o, 10 + o}});
        MeshFringe fringe;
        ASSERT_TRUE(fringe.Build(square, {0, 1, 2, 2, 3, 0}, grid));
        // An inner and an outer vertex per corner.
        ASSERT_EQ(fringe.vertices().size(), 8u);
        int innerFull = 0;
        for (size_t k = 0; k < fringe.vertices().size(); k += 2) {
            const MeshVertex& inner = fringe.vertices()[k];
            const MeshVertex& outer = fringe.vertices()[k + 1];
            EXPECT_EQ(outer.color.a, 0) << "a pixel and a half out is past the ramp";
            innerFull += inner.color.a == 255 ? 1 : 0;
            if (o == 0) {
                EXPECT_EQ(inner.color.a, 255);
            }
        }
        if (o != 0) {
            // x truncates left (out of the left edge, into the right one);
            // y is flipped, so it moves up (out of the top, into the bottom):
            // only the bottom-right corner lands inside on both sides.
            EXPECT_EQ(innerFull, 1);
            for (size_t k = 0; k < fringe.vertices().size(); k += 2) {
                int a = fringe.vertices()[k].color.a;
                EXPECT_TRUE(a == 255 || a == c.innerAlpha) << a;
            }
        }
        for (int index : fringe.indices()) {
            EXPECT_GE(index, 4) << "on a grid the fringe has its own inner ring";
        }
    }
}

}  // namespace
