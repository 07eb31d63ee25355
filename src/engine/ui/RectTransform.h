// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Places an object relative to its parent's rectangle, in the manner of UI
// layout: the anchors (fractions of the parent's rectangle, min and max),
// the pivot (a fraction of this rectangle), the anchored position (the
// pivot's offset from the anchor point) and the size delta (this size minus
// the anchors' span). Position and size are in the parent's local units;
// the root canvas maps those to screen pixels (see Math.h for the screen
// convention). Besides, a local scale and a local rotation (about the z axis
// facing the viewer, or any 3D rotation) apply about the pivot.
//
// Every scene object has exactly one, created with it.
class RectTransform final : public Component {
  public:
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) { _anchorMin = min, _anchorMax = max; }
    void SetPivot(Vector2 v) { _pivot = v; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

    // The lower-left and upper-right corners of this rectangle relative to
    // the lower-left and upper-right anchor points. Setting one keeps the
    // other corner in place.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
    void SetSize(int axis, float size);

    // This rectangle in its own local units, relative to the pivot: x and y
    // are -pivot × size.
    Rect rect() const;

    // The pivot relative to the parent's pivot (z is kept as set).
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q; }
    // Euler angles in degrees, applied z first, then x, then y.
    void SetLocalEulerAngles(Vector3 degrees);

    // World space is screen pixels.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    // The scale on screen: the product of the local scales up the tree.
    Vector3 lossyScale() const;
    void SetRotation(Quaternion q);
    Matrix localToWorld() const;
    Matrix worldToLocal() const { return localToWorld().Inverse(); }

    // Takes every layout value of `other` (used when copying objects).
    void CopyLayoutFrom(const RectTransform& other);

    // Corners of the rectangle in screen pixels: bottom-left, top-left,
    // top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The smallest screen rectangle holding the four corners.
    Rect screenRect() const;
    // Whether a screen point falls inside the (possibly rotated) rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The same as rect() and the local transform, given the parent's
    // rectangle: lets a walk down the tree compute each level once.
    Rect RectWithin(const Rect& parentRect) const;
    Matrix LocalMatrixWithin(const Rect& parentRect) const;
    // The screen rectangle holding a local rectangle under a transform.
    static Rect BoundsOf(const Rect& local, const Matrix& localToScreen);

  private:
    Matrix localMatrix() const;
    Vector3 LocalPositionWithin(const Rect& parentRect) const;
    // The parent's rectangle, or an empty one at the origin for a top-level
    // object.
    Rect parentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    float _z = 0;
    Vector3 _localScale{1, 1, 1};
    Quaternion _localRotation;
};

}  // namespace engine
