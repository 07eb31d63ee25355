// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Easing.h"

#include <cmath>

namespace {

// Kept in single precision, like k itself, so the trigonometric curves below are computed in float
// throughout.
constexpr float PI = 3.1415927f;
constexpr float TWO_PI = 6.2831855f;

}  // namespace

// Like the other curves here, this does not clamp k. A k outside 0..1 runs on past the ends, so
// callers must limit it first.
float Easing::Linear(float k) {
    return k;
}

float Easing::Over(float k) {
    constexpr float PEAK_AT = 0.8f;
    constexpr float PEAK = 1.02f;
    // Two straight lines that meet at the peak: k = 0.4 gives 0.51 on the way up, k = 0.9 gives
    // about 1.01 on the way down.
    if (k < PEAK_AT) {
        return k / PEAK_AT * PEAK;
    }
    // Both differences are taken in single precision: 0.19999999 and
    // 0.01999998.
    const float fall = 1.0f - PEAK_AT;
    const float drop = PEAK - 1.0f;
    return PEAK - (k - PEAK_AT) / fall * drop;
}

float Easing::Quadratic::In(float k) {
    return k * k;
}
float Easing::Quadratic::Out(float k) {
    return k * (2.0f - k);
}
float Easing::Quadratic::InOut(float k) {
    // Doubling k lets each half run a full curve at half height: k = 0.25 gives 0.125 and k = 0.75
    // gives 0.875. The halves meet at 0.5, so the motion has no jump.
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * j * j;
    }
    const float m = j - 1.0f;
    return -0.5f * (m * (m - 2.0f) - 1.0f);
}

float Easing::Cubic::In(float k) {
    return k * k * k;
}
float Easing::Cubic::Out(float k) {
    // m runs from -1 to 0, and its cube keeps the sign, so adding 1 gives a rise from 0 to 1. At k
    // = 0.5 the result is 0.875.
    const float m = k - 1.0f;
    return m * m * m + 1.0f;
}
float Easing::Cubic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * j * j * j;
    }
    // In the second half j runs from 1 to 2, so m again runs from -1 to 0: k = 0.75 gives m = -0.5
    // and 0.9375.
    const float m = j - 2.0f;
    return 0.5f * (m * m * m + 2.0f);
}

float Easing::Quartic::In(float k) {
    return k * k * k * k;
}
float Easing::Quartic::Out(float k) {
    const float m = k - 1.0f;
    // An even power loses the sign of m, so it is subtracted from 1 here where the cubic and
    // quintic curves add 1.
    return 1.0f - m * m * m * m;
}
float Easing::Quartic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * j * j * j * j;
    }
    const float m = j - 2.0f;
    return -0.5f * (m * m * m * m - 2.0f);
}

float Easing::Quintic::In(float k) {
    return k * k * k * k * k;
}
float Easing::Quintic::Out(float k) {
    const float m = k - 1.0f;
    return m * m * m * m * m + 1.0f;
}
float Easing::Quintic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * j * j * j * j * j;
    }
    const float m = j - 2.0f;
    return 0.5f * (m * m * m * m * m + 2.0f);
}

float Easing::Sinusoidal::In(float k) {
    // A quarter turn of the cosine, slow at first; Out uses the same quarter of the sine, and
    // InOut half a turn.
    return 1.0f - std::cos(k * PI * 0.5f);
}
float Easing::Sinusoidal::Out(float k) {
    return std::sin(k * PI * 0.5f);
}
float Easing::Sinusoidal::InOut(float k) {
    return (1.0f - std::cos(k * PI)) * 0.5f;
}

float Easing::Exponential::In(float k) {
    // The power alone would give 1/1024 at k = 0, so the start is returned as an exact 0.
    return k == 0.0f ? 0.0f : std::pow(1024.0f, k - 1.0f);
}
float Easing::Exponential::Out(float k) {
    // The same at the other end: without the test, k = 1 would stop at about 0.999.
    return k == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * k);
}
float Easing::Exponential::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return 0.5f * std::pow(1024.0f, j - 1.0f);
    }
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (j - 1.0f)));
}

float Easing::Circular::In(float k) {
    // The root needs k within -1..1; beyond that the result is NaN, not merely an overshoot.
    return 1.0f - std::sqrt(1.0f - k * k);
}
float Easing::Circular::Out(float k) {
    const float m = k - 1.0f;
    return std::sqrt(1.0f - m * m);
}
float Easing::Circular::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        return -0.5f * (std::sqrt(1.0f - j * j) - 1.0f);
    }
    const float m = j - 2.0f;
    return 0.5f * (std::sqrt(1.0f - m * m) + 1.0f);
}

float Easing::Elastic::In(float k) {
    const float m = k - 1.0f;
    // A sine of period 0.4 whose swing grows as m nears 0. The shift of 0.1 is a quarter period,
    // so at k = 1 the sine is -1 and the result exactly reaches 1, up to rounding.
    return -(std::pow(2.0f, 10.0f * m) * std::sin((m - 0.1f) * TWO_PI / 0.4f));
}
float Easing::Elastic::Out(float k) {
    return std::pow(2.0f, -10.0f * k) * std::sin((k - 0.1f) * TWO_PI / 0.4f) + 1.0f;
}
float Easing::Elastic::InOut(float k) {
    const float j = k * 2.0f;
    const float m = j - 1.0f;
    if (j < 1.0f) {
        return -0.5f * std::pow(2.0f, 10.0f * m) * std::sin((m - 0.1f) * TWO_PI / 0.4f);
    }
    return std::pow(2.0f, -10.0f * m) * std::sin((m - 0.1f) * TWO_PI / 0.4f) * 0.5f + 1.0f;
}

float Easing::Back::In(float k) {
    // Negative until k = s / (s + 1), about 0.63: the curve first pulls back by about 0.1, near k
    // = 0.42.
    return k * k * ((s + 1.0f) * k - s);
}
float Easing::Back::Out(float k) {
    const float m = k - 1.0f;
    return m * m * ((s + 1.0f) * m + s) + 1.0f;
}
float Easing::Back::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) {
        // The larger s2 makes up for the halving, so the pull back is still about 0.1.
        return 0.5f * (j * j * ((s2 + 1.0f) * j - s2));
    }
    const float m = j - 2.0f;
    return 0.5f * (m * m * ((s2 + 1.0f) * m + s2) + 2.0f);
}

float Easing::Bounce::In(float k) {
    // Out turned around in both time and value, so a change to Out changes In and InOut too.
    return 1.0f - Out(1.0f - k);
}
float Easing::Bounce::Out(float k) {
    // 7.5625 is 2.75 squared, so this first arc reaches 1 just at k = 1 / 2.75. The later arcs
    // start and end at 1 and dip to 0.75, 0.9375 and 0.984375; the constants must change together
    // or the arcs no longer join.
    if (k < 1.0f / 2.75f) {
        return 7.5625f * k * k;
    }
    if (k < 2.0f / 2.75f) {
        const float m = k - 1.5f / 2.75f;
        return 7.5625f * m * m + 0.75f;
    }
    if (k < 2.5f / 2.75f) {
        const float m = k - 2.25f / 2.75f;
        return 7.5625f * m * m + 0.9375f;
    }
    const float m = k - 2.625f / 2.75f;
    return 7.5625f * m * m + 0.984375f;
}
float Easing::Bounce::InOut(float k) {
    if (k < 0.5f) {
        return In(k * 2.0f) * 0.5f;
    }
    return Out(k * 2.0f - 1.0f) * 0.5f + 0.5f;
}
