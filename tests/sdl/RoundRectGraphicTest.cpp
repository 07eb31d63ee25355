// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/RoundRectGraphic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Mesh;
using engine::Vector2;

constexpr double PI = 3.14159265358979323846;

// The fixture keeps one RoundRectGraphic on a 400 x 400 canvas. A test sets its shape through
// Configure and reads the mesh it answers, whose positions are counted from the pivot, not in
// screen pixels; only the last test goes on to a frame and a draw list.
class RoundRectGraphicTest : public ::testing::Test {
  protected:
    // Both anchors sit on the canvas centre, so the size delta given in Configure is the whole
    // size and not an addition to the canvas's own.
    RoundRectGraphicTest() : driver(400, 400) {
        engine::SceneObject* object = engine::SceneObject::Create("Panel", driver.canvas());
        object->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        graphic = object->AddComponent<RoundRectGraphic>();
        Configure(200, 100, {0.5f, 0.5f}, 10, false, false);
    }

    // Sets the whole shape at once, so nothing is left over from an earlier case. The result is a
    // reference to the graphic's mesh and not a copy: read it before configuring again.
    const Mesh& Configure(float w, float h, Vector2 pivot, int radius, bool hasTop,
                          bool doesNotHaveBottom) {
        graphic->rectTransform()->SetSizeDelta({w, h});
        graphic->rectTransform()->SetPivot(pivot);
        graphic->radius = radius;
        graphic->hasTop = hasTop;
        graphic->doesNotHaveBottom = doesNotHaveBottom;
        // Marks the mesh stale once all the settings are in, so that GetMesh answers for the new
        // shape as a whole.
        graphic->SetVerticesDirty();
        return graphic->GetMesh();
    }

    static Vector2 At(const Mesh& mesh, uint32_t index) {
        return {mesh.vertices[index].position.x, mesh.vertices[index].position.y};
    }

    // Half the cross product of two sides. The absolute value makes the winding irrelevant:
    // (-100,-50), (-100,50), (100,50) gives -20000 and so 10000.
    static double TriangleArea(const Mesh& mesh, size_t t) {
        Vector2 a = At(mesh, mesh.indices[3 * t]);
        Vector2 b = At(mesh, mesh.indices[3 * t + 1]);
        Vector2 c = At(mesh, mesh.indices[3 * t + 2]);
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }

    engine::SceneDriver driver;
    // Not owned here: the component belongs to an object in the driver's scene.
    RoundRectGraphic* graphic = nullptr;
};

// The rounded shape's exact area: the rectangle less, at each rounded
// corner, the square of side r outside the 21-segment fan.
double ShapeArea(double w, double h, double r, int roundedCorners) {
    // A fan is 21 triangles with two sides r and an angle of pi/42 between them. For r = 10 it
    // covers 78.47, where a true quarter disc has 78.54, so each corner loses 21.53: 200 x 100
    // with four round corners leaves 19913.87.
    double fan = 21 * 0.5 * r * r * std::sin(PI / 2 / 21);
    return w * h - roundedCorners * (r * r - fan);
}

// The vertex count stays fixed, 12 for the three bands and 20 for each of four arcs, while the
// flags only decide which triangles are emitted. Vertices of a side left out are still there, so
// the test also checks that no index refers to them.
TEST_F(RoundRectGraphicTest, EveryFlagCombinationKeeps92VerticesAndCoversExactlyTheShape) {
    struct Case {
        bool hasTop, doesNotHaveBottom;
        size_t triangles;
        int roundedCorners;
        std::set<uint32_t> unused;  // vertex ranges that no triangle may touch
    };
    // The top owns vertices 4 to 7 (its band) and 52 to 91 (its two arcs), the bottom 8 to 51 in
    // one run. Vertices 0 to 3, the central band, belong to neither and are used in every case.
    std::set<uint32_t> top, bottom;
    for (uint32_t i = 4; i <= 7; ++i)
        top.insert(i);
    for (uint32_t i = 52; i <= 91; ++i)
        top.insert(i);
    for (uint32_t i = 8; i <= 51; ++i)
        bottom.insert(i);
    std::set<uint32_t> both = top;
    both.insert(bottom.begin(), bottom.end());
    // Each rounded side adds 44 triangles to the central band's 2: 2 for its own band and 21 for
    // each of its two corners. One side gives 46, both give 90. The second flag is a negative one,
    // so false, false still has a bottom.
    const Case cases[] = {
        {false, false, 46, 2, top},  // the default: rounded bottom only
        {true, false, 90, 4, {}},
        {true, true, 46, 2, bottom},
        {false, true, 2, 0, both},
    };
    for (const auto& c : cases) {
        const Mesh& mesh = Configure(200, 100, {0.5f, 0.5f}, 10, c.hasTop, c.doesNotHaveBottom);
        SCOPED_TRACE(testing::Message()
                     << "hasTop " << c.hasTop << " doesNotHaveBottom " << c.doesNotHaveBottom);
        EXPECT_EQ(mesh.vertices.size(), 92u);
        // Fatal on a mismatch, because the loop below reads three indices for each expected
        // triangle.
        ASSERT_EQ(mesh.indices.size(), 3 * c.triangles);
        double area = 0;
        for (size_t t = 0; t < c.triangles; ++t) {
            area += TriangleArea(mesh, t);
        }
        // Equal to the shape's area: nothing missing and nothing overlapping.
        EXPECT_NEAR(area, ShapeArea(200, 100, 10, c.roundedCorners), 0.05);
        for (uint32_t index : mesh.indices) {
            EXPECT_EQ(c.unused.count(index), 0u) << "uses vertex " << index;
        }
    }
}

// Pins the index sequence itself, which the area sum cannot see. The three bands come first, then
// the corners around vertices 8, 11, 4 and 7, starting at triangles 6, 27, 48 and 69, with 21
// triangles each.
TEST_F(RoundRectGraphicTest, TrianglesComeInTheFixedOrder) {
    const Mesh& mesh = Configure(200, 100, {0.5f, 0.5f}, 10, true, false);
    auto triangle = [&](size_t t) {
        return std::array<uint32_t, 3>{mesh.indices[3 * t], mesh.indices[3 * t + 1],
                                       mesh.indices[3 * t + 2]};
    };
    using T = std::array<uint32_t, 3>;
    // The band quads, the first and last triangle of each fan and its two
    // closing triangles, at their places in the sequence.
    EXPECT_EQ(triangle(0), (T{0, 1, 2}));
    EXPECT_EQ(triangle(1), (T{2, 3, 0}));
    EXPECT_EQ(triangle(2), (T{4, 5, 6}));
    EXPECT_EQ(triangle(3), (T{6, 7, 4}));
    EXPECT_EQ(triangle(4), (T{8, 9, 10}));
    EXPECT_EQ(triangle(5), (T{10, 11, 8}));
    // Triangle 6 + k is (8, 12 + k, 13 + k): 20 arc points make 19 wedges, ending with triangle
    // 24.
    EXPECT_EQ(triangle(6), (T{8, 12, 13}));
    EXPECT_EQ(triangle(24), (T{8, 30, 31}));
    // The two closing triangles join the arc's ends to the band vertices beside them, here 9 and
    // 0, which brings the fan to 21.
    EXPECT_EQ(triangle(25), (T{8, 9, 12}));
    EXPECT_EQ(triangle(26), (T{8, 0, 31}));
    EXPECT_EQ(triangle(27), (T{11, 32, 33}));
    EXPECT_EQ(triangle(46), (T{11, 3, 32}));
    EXPECT_EQ(triangle(47), (T{11, 10, 51}));
    EXPECT_EQ(triangle(48), (T{4, 52, 53}));
    EXPECT_EQ(triangle(67), (T{4, 5, 52}));
    EXPECT_EQ(triangle(68), (T{4, 1, 71}));
    EXPECT_EQ(triangle(69), (T{7, 72, 73}));
    EXPECT_EQ(triangle(88), (T{7, 2, 72}));
    EXPECT_EQ(triangle(89), (T{7, 6, 91}));
}

// Twenty points inside a quarter turn divide it into 21 steps. The distance to the centre and the
// length of each step are checked together, since either alone would allow uneven or misplaced
// points.
TEST_F(RoundRectGraphicTest, ArcPointsLieOnTheirCornerCirclesInEqualSteps) {
    const Mesh& mesh = Configure(200, 100, {0.5f, 0.5f}, 10, true, false);
    struct Arc {
        uint32_t first, centre, startBand;  // startBand: the band vertex the arc begins beside
    };
    const Arc arcs[] = {{12, 8, 9}, {32, 11, 3}, {52, 4, 5}, {72, 7, 2}};
    for (const auto& arc : arcs) {
        Vector2 centre = At(mesh, arc.centre);
        // Starting from the band vertex measures the step into the arc's first point as well; for
        // radius 10 every step is about 0.748 long.
        Vector2 previous = At(mesh, arc.startBand);
        for (uint32_t i = 0; i < 20; ++i) {
            Vector2 p = At(mesh, arc.first + i);
            EXPECT_NEAR((p - centre).Length(), 10.0f, 1e-4f) << arc.first + i;
            // Each step is a 1/21 of a quarter turn: chord 2 r sin(pi/84).
            EXPECT_NEAR((p - previous).Length(), 2 * 10 * std::sin(PI / 84), 1e-4) << arc.first + i;
            previous = p;
        }
    }
}

// Moving the pivot shifts the mesh without changing its size: with pivot (0.25, 0.75) a 120 x 80
// shape runs from -30 to 90 across and from -60 to 20 upwards.
TEST_F(RoundRectGraphicTest, VerticesFollowThePivotAndSpanExactlyTheRectangle) {
    const Vector2 pivots[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {0.25f, 0.75f}};
    for (Vector2 pivot : pivots) {
        const Mesh& mesh = Configure(120, 80, pivot, 12, true, false);
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        // All 92 vertices count, so an arc point bulging out of the rectangle would fail too.
        for (const auto& v : mesh.vertices) {
            minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
        }
        EXPECT_FLOAT_EQ(minX, -pivot.x * 120) << pivot.x;
        EXPECT_FLOAT_EQ(maxX, (1 - pivot.x) * 120) << pivot.x;
        EXPECT_FLOAT_EQ(minY, -pivot.y * 80) << pivot.y;
        EXPECT_FLOAT_EQ(maxY, (1 - pivot.y) * 80) << pivot.y;
    }
}

// With neither side rounded, the central band's corners are those of the rectangle, in the order
// bottom left, top left, top right, bottom right.
TEST_F(RoundRectGraphicTest, SquareCornersLetTheCentralBandReachTheEdges) {
    const Mesh& mesh = Configure(200, 100, {0.5f, 0.5f}, 10, false, true);
    EXPECT_EQ(At(mesh, 0), (Vector2{-100, -50}));
    EXPECT_EQ(At(mesh, 1), (Vector2{-100, 50}));
    EXPECT_EQ(At(mesh, 2), (Vector2{100, 50}));
    EXPECT_EQ(At(mesh, 3), (Vector2{100, -50}));
}

TEST_F(RoundRectGraphicTest, RadiusZeroCollapsesArcsOntoTheCorners) {
    const Mesh& mesh = Configure(200, 100, {0.5f, 0.5f}, 0, true, false);
    // Vertices from 12 on are the arc points. A zero radius adds nothing to the corner, so the
    // comparison can be exact; the absolute values fold the four corners into one check.
    for (uint32_t i = 12; i < 92; ++i) {
        Vector2 p = At(mesh, i);
        EXPECT_EQ(std::abs(p.x), 100.0f) << i;
        EXPECT_EQ(std::abs(p.y), 50.0f) << i;
    }
}

TEST_F(RoundRectGraphicTest, ARadiusBeyondHalfTheSizeIsNotLimited) {
    const Mesh& mesh = Configure(40, 40, {0.5f, 0.5f}, 30, true, false);
    EXPECT_EQ(At(mesh, 4), (Vector2{10, -10}));  // left + r, top - r: past the middle
    // Right - r is 20 - 30 = -10, so the centres of the two top arcs have changed sides.
    EXPECT_EQ(At(mesh, 7), (Vector2{-10, -10}));
}

TEST_F(RoundRectGraphicTest, ColourChangeRecoloursEveryVertexAlike) {
    // Only the colour is assigned, without Configure and its SetVerticesDirty, after the
    // constructor has already asked for a mesh; GetMesh must still answer with the new colour.
    graphic->color = engine::Color{1, 0.5f, 0, 0.25f};
    const Mesh& mesh = graphic->GetMesh();
    const engine::Color32 expected = engine::Color32::From(graphic->color);
    for (const auto& v : mesh.vertices) {
        EXPECT_EQ(v.color, expected);
    }
}

TEST_F(RoundRectGraphicTest, IsDrawnAsOneMeshInScreenPixels) {
    Configure(200, 100, {0.5f, 0.5f}, 10, true, false);
    // The frame runs before the draw list is built, as it is in the list that positions are in
    // screen pixels.
    driver.Frame();
    engine::DrawList list = driver.scene().BuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    const auto* mesh = std::get_if<engine::DrawMesh>(&list[0]);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertices.size(), 92u);
    // 90 triangles of three indices, as both sides are rounded.
    EXPECT_EQ(mesh->indices.size(), 270u);
    // The element sits in the middle of a 400 x 400 screen.
    EXPECT_NEAR(mesh->vertices[1].position.x, 100, 1e-3);  // left
    // The y axis points up: the centre at 200 plus half the height, 50.
    EXPECT_NEAR(mesh->vertices[5].position.y, 250, 1e-3);  // top
}

}  // namespace
