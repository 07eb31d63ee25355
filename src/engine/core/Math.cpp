// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

namespace {

// Does the arithmetic for vectors, colours, rectangles, rotations and affine transforms. A
// rotation is a quaternion built from half its angle; TRS turns it into matrix columns, the images
// of the three axes, and the matrix product and inverse work on those columns. In products of both
// kinds the right operand acts first. Zero lengths and near-zero determinants are caught before
// the division they would spoil.
constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

Vector2 Vector2::Normalized() const {
    const float len = Length();
    if (len <= 0) {
        return {0, 0};
    }
    return {x / len, y / len};
}

Color32 Color32::From(Color c) {
    // For example, 0.5 gives 127.5, which lround takes away from zero to 128, and 1.2 is clamped
    // to give 255.
    auto channel = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only share an edge count as apart: spans 0 to 10 and 10 to 20 give x0 = x1 =
    // 10.
    if (x1 <= x0 || y1 <= y0) {
        return {x0, y0, 0, 0};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float len = std::sqrt(Dot(axis, axis));
    if (len <= 0) {
        return {};
    }
    const float half = degrees * DEG_TO_RAD * 0.5f;
    // Dividing by the length here normalises the axis: 90 degrees about (0, 0, 2) gives z = w =
    // 0.7071, as (0, 0, 1) does.
    const float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) *
           AngleAxis(zDegrees, {0, 0, 1});
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Needs a unit quaternion. For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0), v + t * w
// is (1, 1, 0) and the last cross product (-1, 0, 0), giving (0, 1, 0).
Vector3 Quaternion::Rotate(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

// Exact for rotations about z alone. The angle is not reduced to a half turn: AngleAxis with 270
// degrees has z = 0.7071 and w = -0.7071, which gives 270 back.
float Quaternion::ZDegrees() const {
    return 2.0f * std::atan2(z, w) / DEG_TO_RAD;
}

Matrix Matrix::TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale) {
    Matrix m;
    if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0) {
        // No rotation, as almost every element: the same matrix without
        // three rotations of the axes.
        m.cx = {scale.x, 0, 0};
        m.cy = {0, scale.y, 0};
        m.cz = {0, 0, scale.z};
        m.t = translation;
        return m;
    }
    // Each axis is scaled before it is turned, so a point is scaled, then rotated, then moved.
    m.cx = rotation.Rotate({scale.x, 0, 0});
    m.cy = rotation.Rotate({0, scale.y, 0});
    m.cz = rotation.Rotate({0, 0, scale.z});
    m.t = translation;
    return m;
}

Vector3 Matrix::MultiplyVector(Vector3 v) const {
    return cx * v.x + cy * v.y + cz * v.z;
}

Vector3 Matrix::MultiplyPoint(Vector3 p) const {
    return MultiplyVector(p) + t;
}

Matrix Matrix::operator*(const Matrix& o) const {
    Matrix m;
    m.cx = MultiplyVector(o.cx);
    m.cy = MultiplyVector(o.cy);
    m.cz = MultiplyVector(o.cz);
    m.t = MultiplyPoint(o.t);
    return m;
}

Matrix Matrix::Inverse() const {
    // Rows of the inverse of the 3x3 part are the cross products of its
    // columns, divided by the determinant.
    const Vector3 r0 = Cross(cy, cz);
    const Vector3 r1 = Cross(cz, cx);
    const Vector3 r2 = Cross(cx, cy);
    const float det = Dot(cx, r0);
    // The determinant grows with the cube of a uniform scale, so a scale of 0.00001 (determinant
    // 1e-15) already counts as singular.
    if (std::fabs(det) < 1e-12f) {
        return {};
    }
    const float inv = 1.0f / det;
    Matrix m;
    m.cx = Vector3{r0.x, r1.x, r2.x} * inv;
    m.cy = Vector3{r0.y, r1.y, r2.y} * inv;
    m.cz = Vector3{r0.z, r1.z, r2.z} * inv;
    // Undoes the translation after the linear part: for scale 2 and t = (10, 0, 0) the inverse has
    // scale 0.5 and t = (-5, 0, 0), taking 14 back to 2.
    const Vector3 nt = m.MultiplyVector(t);
    m.t = {-nt.x, -nt.y, -nt.z};
    return m;
}

}  // namespace engine
