// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Derives an element's rectangle, position and matrices from its anchors, pivot and offsets, and
// converts back when a caller sets a position or size in other terms. Only the layout values are
// stored; rectangles and world transforms are worked out on demand by walking up the parents, so a
// change to an ancestor shows in the next query. The Within variants take the parent's rectangle
// as an argument and hold the actual formulas, which the plain getters call with parentRect().
const RectTransform* ParentOf(const RectTransform* rt) {
    const SceneObject* o = rt->sceneObject();
    return o && o->parent() ? o->parent()->rectTransform() : nullptr;
}

}  // namespace

Rect RectTransform::parentRect() const {
    const RectTransform* parent = ParentOf(this);
    // With an empty parent rectangle the anchors drop out: a top-level object's size is its
    // sizeDelta and its position its anchored position.
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    return RectWithin(parentRect());
}

Rect RectTransform::RectWithin(const Rect& parent) const {
    // A parent width of 400, anchors 0.25 to 0.75 and a sizeDelta of 20 give 400 * 0.5 + 20 = 220;
    // with pivot 0.5, x is then -110.
    const Vector2 size = Vector2::Scale(parent.size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::offsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2{1, 1} - _pivot);
}

// Moving the lower-left corner by `change` shrinks the size by the same amount, and the pivot
// moves by the share that keeps the upper-right corner still. With pivot 0.5, a change of 10 takes
// 10 off the size and moves the pivot by 5.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 change = v - offsetMin();
    _sizeDelta -= change;
    _anchoredPosition += Vector2::Scale(change, Vector2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 change = v - offsetMax();
    _sizeDelta += change;
    _anchoredPosition += Vector2::Scale(change, _pivot);
}

void RectTransform::SetSize(int axis, float size) {
    const Rect parent = parentRect();
    if (axis == 0) {
        // Subtracts the part of the size that the anchors supply, so rect() gives `size` for the
        // parent's present size; with anchors apart, it still changes when the parent is resized.
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
}

Vector3 RectTransform::localPosition() const {
    return LocalPositionWithin(parentRect());
}

Vector3 RectTransform::LocalPositionWithin(const Rect& parent) const {
    // The pivot picks the point between the two anchors that the anchored position counts from.
    // parent.min() is itself relative to the parent's pivot, and so is the result: a parent 400
    // wide with pivot 0.5 starts at -200, so anchors at 0 and an offset of 30 give -170.
    const Vector2 anchorPoint =
        parent.min() + Vector2::Scale(parent.size(), Vector2::Lerp(_anchorMin, _anchorMax, _pivot));
    const Vector2 p = anchorPoint + _anchoredPosition;
    return {p.x, p.y, _z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    const Vector3 now = localPosition();
    // Only the difference is added, so the anchors and size stay as they are.
    _anchoredPosition += Vector2{p.x - now.x, p.y - now.y};
    _z = p.z;
}

void RectTransform::SetLocalEulerAngles(Vector3 degrees) {
    _localRotation = Quaternion::Euler(degrees.x, degrees.y, degrees.z);
}

Matrix RectTransform::localMatrix() const {
    return LocalMatrixWithin(parentRect());
}

Matrix RectTransform::LocalMatrixWithin(const Rect& parent) const {
    return Matrix::TRS(LocalPositionWithin(parent), _localRotation, _localScale);
}

Matrix RectTransform::localToWorld() const {
    const RectTransform* parent = ParentOf(this);
    // Parent first: a point goes through the local matrix, then through each ancestor's.
    return parent ? parent->localToWorld() * localMatrix() : localMatrix();
}

Vector3 RectTransform::position() const {
    const RectTransform* parent = ParentOf(this);
    return parent ? parent->localToWorld().MultiplyPoint(localPosition()) : localPosition();
}

void RectTransform::SetPosition(Vector3 p) {
    const RectTransform* parent = ParentOf(this);
    SetLocalPosition(parent ? parent->worldToLocal().MultiplyPoint(p) : p);
}

Quaternion RectTransform::rotation() const {
    const RectTransform* parent = ParentOf(this);
    return parent ? parent->rotation() * _localRotation : _localRotation;
}

void RectTransform::SetRotation(Quaternion q) {
    const RectTransform* parent = ParentOf(this);
    // Removes the parent's rotation, so that rotation() gives back `q`.
    _localRotation = parent ? parent->rotation().Inverse() * q : q;
}

Vector3 RectTransform::lossyScale() const {
    const RectTransform* parent = ParentOf(this);
    const Vector3 p = parent ? parent->lossyScale() : Vector3{1, 1, 1};
    // Multiplied component by component without regard to rotation, so a rotated child under an
    // unevenly scaled parent is only approximated.
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

void RectTransform::CopyLayoutFrom(const RectTransform& o) {
    _anchorMin = o._anchorMin;
    _anchorMax = o._anchorMax;
    _pivot = o._pivot;
    _anchoredPosition = o._anchoredPosition;
    _sizeDelta = o._sizeDelta;
    _z = o._z;
    _localScale = o._localScale;
    _localRotation = o._localRotation;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Matrix m = localToWorld();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
            m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}),
            m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::screenRect() const {
    return BoundsOf(rect(), localToWorld());
}

Rect RectTransform::BoundsOf(const Rect& r, const Matrix& m) {
    const Vector3 corners[4] = {m.MultiplyPoint({r.x, r.y, 0}),
                                m.MultiplyPoint({r.x, r.y + r.height, 0}),
                                m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}),
                                m.MultiplyPoint({r.x + r.width, r.y, 0})};
    // Every corner is compared, since under rotation any of them can be the outermost: a square of
    // side 100 turned by 45 degrees has bounds about 141 wide.
    Vector2 lo{corners[0].x, corners[0].y};
    Vector2 hi = lo;
    for (const auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // Through the inverse transform, so rotated elements hit where they are
    // drawn. Depth is ignored: the screen looks straight down the z axis.
    const Matrix m = localToWorld();
    const Vector3 local = m.Inverse().MultiplyPoint({screenPoint.x, screenPoint.y, m.t.z});
    return rect().Contains({local.x, local.y});
}

}  // namespace engine
