// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "widgets/Easing.h"

namespace {

struct Point {
    const char* name;
    float (*function)(float);
    float k;
    float expected;
};

// Every family at its ends and at its branch boundaries. The functions with
// no special case (Elastic everywhere, Exponential.InOut) do not start at 0
// or end at 1 exactly; those values are part of the curve.
const Point POINTS[] = {
    {"Linear", Easing::Linear, 0, 0},
    {"Linear", Easing::Linear, 1, 1},
    {"Over", Easing::Over, 0, 0},
    {"Over", Easing::Over, 0.4f, 0.51f},
    {"Over", Easing::Over, 0.8f, 1.02f},
    {"Over", Easing::Over, 0.9f, 1.01f},
    {"Over", Easing::Over, 1, 1},
    {"Quadratic.In", Easing::Quadratic::In, 0.5f, 0.25f},
    {"Quadratic.Out", Easing::Quadratic::Out, 0.5f, 0.75f},
    {"Quadratic.InOut", Easing::Quadratic::InOut, 0, 0},
    {"Quadratic.InOut", Easing::Quadratic::InOut, 0.25f, 0.125f},
    {"Quadratic.InOut", Easing::Quadratic::InOut, 0.5f, 0.5f},
    {"Quadratic.InOut", Easing::Quadratic::InOut, 0.75f, 0.875f},
    {"Quadratic.InOut", Easing::Quadratic::InOut, 1, 1},
    {"Cubic.In", Easing::Cubic::In, 0.5f, 0.125f},
    {"Cubic.Out", Easing::Cubic::Out, 0.5f, 0.875f},
    {"Cubic.InOut", Easing::Cubic::InOut, 0.25f, 0.0625f},
    {"Cubic.InOut", Easing::Cubic::InOut, 0.5f, 0.5f},
    {"Cubic.InOut", Easing::Cubic::InOut, 1, 1},
    {"Quartic.In", Easing::Quartic::In, 0.5f, 0.0625f},
    {"Quartic.Out", Easing::Quartic::Out, 0.5f, 0.9375f},
    {"Quartic.InOut", Easing::Quartic::InOut, 0.5f, 0.5f},
    {"Quartic.InOut", Easing::Quartic::InOut, 1, 1},
    {"Quintic.In", Easing::Quintic::In, 0.5f, 0.03125f},
    {"Quintic.Out", Easing::Quintic::Out, 0.5f, 0.96875f},
    {"Quintic.InOut", Easing::Quintic::InOut, 0.5f, 0.5f},
    {"Quintic.InOut", Easing::Quintic::InOut, 1, 1},
    {"Sinusoidal.In", Easing::Sinusoidal::In, 0, 0},
    {"Sinusoidal.In", Easing::Sinusoidal::In, 1, 1},
    {"Sinusoidal.Out", Easing::Sinusoidal::Out, 1, 1},
    {"Sinusoidal.InOut", Easing::Sinusoidal::InOut, 0.5f, 0.5f},
    {"Sinusoidal.InOut", Easing::Sinusoidal::InOut, 1, 1},
    {"Exponential.In", Easing::Exponential::In, 0, 0},
    {"Exponential.In", Easing::Exponential::In, 0.5f, 0.03125f},
    {"Exponential.In", Easing::Exponential::In, 1, 1},
    {"Exponential.Out", Easing::Exponential::Out, 0, 0},
    {"Exponential.Out", Easing::Exponential::Out, 1, 1},
    {"Exponential.InOut", Easing::Exponential::InOut, 0, 0.00048828125f},
    {"Exponential.InOut", Easing::Exponential::InOut, 0.5f, 0.5f},
    {"Exponential.InOut", Easing::Exponential::InOut, 1, 0.99951171875f},
    {"Circular.In", Easing::Circular::In, 1, 1},
    {"Circular.Out", Easing::Circular::Out, 0, 0},
    {"Circular.InOut", Easing::Circular::InOut, 0, 0},
    {"Circular.InOut", Easing::Circular::InOut, 0.5f, 0.5f},
    {"Circular.InOut", Easing::Circular::InOut, 1, 1},
    {"Elastic.In", Easing::Elastic::In, 0, -0.0009765625f},
    {"Elastic.In", Easing::Elastic::In, 1, 1},
    {"Elastic.Out", Easing::Elastic::Out, 0, 0},
    {"Elastic.Out", Easing::Elastic::Out, 1, 1.0009765625f},
    {"Elastic.InOut", Easing::Elastic::InOut, 0, -0.00048828125f},
    {"Elastic.InOut", Easing::Elastic::InOut, 0.5f, 0.5f},
    {"Elastic.InOut", Easing::Elastic::InOut, 1, 1.00048828125f},
    {"Back.In", Easing::Back::In, 0, 0},
    {"Back.In", Easing::Back::In, 1, 1},
    {"Back.Out", Easing::Back::Out, 0, 0},
    {"Back.Out", Easing::Back::Out, 1, 1},
    {"Back.InOut", Easing::Back::InOut, 0.5f, 0.5f},
    {"Back.InOut", Easing::Back::InOut, 1, 1},
    {"Bounce.Out", Easing::Bounce::Out, 0, 0},
    {"Bounce.Out", Easing::Bounce::Out, 1 / 2.75f, 1},
    {"Bounce.Out", Easing::Bounce::Out, 0.5f, 0.765625f},
    {"Bounce.Out", Easing::Bounce::Out, 2 / 2.75f, 1},
    {"Bounce.Out", Easing::Bounce::Out, 2.5f / 2.75f, 1},
    {"Bounce.Out", Easing::Bounce::Out, 1, 1},
    {"Bounce.In", Easing::Bounce::In, 0, 0},
    {"Bounce.In", Easing::Bounce::In, 1, 1},
    {"Bounce.InOut", Easing::Bounce::InOut, 0.25f, 0.1171875f},
    {"Bounce.InOut", Easing::Bounce::InOut, 0.5f, 0.5f},
    {"Bounce.InOut", Easing::Bounce::InOut, 1, 1},
};

TEST(Easing, ValuesAtTheEndsAndBranchBoundaries) {
    for (const Point& p : POINTS) {
        EXPECT_NEAR(p.function(p.k), p.expected, 2e-7f) << p.name << "(" << p.k << ")";
    }
}

TEST(Easing, ABoundaryTakesTheLaterBranch) {
    // At k = 0.8 the later branch of Over starts its fall; one step below
    // it the first branch still rises. Both land near 1.02, so compare with
    // the formulas themselves at the last float below the boundary.
    const float below = std::nextafter(0.8f, 0.0f);
    EXPECT_EQ(Easing::Over(0.8f), 1.02f);
    EXPECT_EQ(Easing::Over(below), below / 0.8f * 1.02f);
    // Quadratic.InOut: the later branch gives exactly 0.5 at j = 1.
    EXPECT_EQ(Easing::Quadratic::InOut(0.5f), 0.5f);
    // Bounce.Out at its first boundary is the second parabola's value.
    const float k = 1 / 2.75f;
    const float m = k - 1.5f / 2.75f;
    EXPECT_EQ(Easing::Bounce::Out(k), 7.5625f * m * m + 0.75f);
}

TEST(Easing, SinglePrecisionConstants) {
    EXPECT_EQ(Easing::Back::s, 1.70158f);
    EXPECT_EQ(Easing::Back::s2, 1.70158f * 1.525f);
    // Over's fall uses 1 - 0.8 and 1.02 - 1 as floats: at k = 1 it lands on
    // 1 only to within rounding.
    EXPECT_NEAR(Easing::Over(1), 1.0f, 1e-6f);
    // The default curve of the animator is Sinusoidal.InOut.
    EXPECT_NEAR(Easing::Sinusoidal::InOut(0.25f), (1 - std::cos(0.25f * 3.1415927f)) * 0.5f, 0);
}

TEST(Easing, OvershootingCurvesLeaveTheUnitRange) {
    EXPECT_GT(Easing::Back::Out(0.7f), 1.0f);
    EXPECT_LT(Easing::Back::In(0.3f), 0.0f);
    EXPECT_GT(Easing::Elastic::Out(0.15f), 1.0f);
    EXPECT_GT(Easing::Over(0.85f), 1.0f);
}

}  // namespace
