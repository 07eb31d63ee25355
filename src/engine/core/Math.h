// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>

#include "platform/Vector3.h"

namespace engine {

// The engine speaks of points in space with the same type the random source
// draws them in.
using platform::Vector3;

// Screen space convention used throughout the engine: one world unit is one
// screen pixel, x grows to the right and y grows UPWARDS from the bottom-left
// corner of the screen. A backend that draws into a y-down raster maps a
// point (x, y) to the pixel position (x, screenHeight - y).

struct Vector2 {
    float x = 0, y = 0;

    Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    bool operator==(const Vector2&) const = default;

    // Component-wise product.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
        return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
    }
    float Length() const { return std::sqrt(x * x + y * y); }
    float SqrLength() const { return x * x + y * y; }
    // The unit vector in this direction; the zero vector stays zero.
    Vector2 Normalized() const;
};

inline Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

inline Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator*(Vector3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline bool operator==(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline Vector3 ToVector3(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}
inline Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}

// Colour with float channels in [0, 1]; alpha 1 is opaque.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

// 8-bit colour as meshes carry it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
    // Rounds each channel, clamped to [0, 1], to the nearest of 256 steps.
    static Color32 From(Color c);
};

// An axis-aligned rectangle: (x, y) is its minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on the border of two elements hits both.
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b);
    static Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    bool operator==(const Rect&) const = default;
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion Identity() { return {}; }
    // Rotation by `degrees` about `axis` (need not be normalised; a zero axis
    // gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotations about z, then x, then y, in degrees.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    Quaternion operator*(const Quaternion& o) const;
    Vector3 Rotate(Vector3 v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // The angle about the z axis (the axis facing the viewer), in degrees.
    float ZDegrees() const;
};

// An affine 3D transform: a 3x3 linear part (columns) and a translation.
struct Matrix {
    Vector3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, t{0, 0, 0};

    static Matrix TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale);
    Matrix operator*(const Matrix& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // The inverse; a singular matrix (a zero scale) answers the identity.
    Matrix Inverse() const;
};

}  // namespace engine
