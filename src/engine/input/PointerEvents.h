// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// What a pointer handler is told. Positions are screen pixels, y up.
struct PointerEventData {
    Vector2 position;               // where the pointer is now
    Vector2 pressPosition;          // where the press began
    Vector2 delta;                  // movement since the previous pointer event
    Ref<SceneObject> pointerEnter;  // the element under the pointer (raycast hit)
    Ref<SceneObject> pointerPress;  // the element that received the press
    Ref<SceneObject> pointerDrag;   // the element that receives the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // The gesture was called off rather than released (a touch the system
    // took over, the window losing focus): its end of drag comes without a
    // drop, and the handlers put back what the drag had moved.
    bool cancelled = false;
    // The wheel's movement for OnScroll, in notches: y > 0 away from the
    // user ("up"), x > 0 to the right.
    Vector2 scrollDelta;
};

// Components receive pointer events by implementing these. An event goes to
// the element under the pointer or, when that has no handler for it, to its
// nearest ancestor that has one; all the handlers of that one object are
// called. The order over one gesture is:
//   press  OnPointerDown (to the handler of the element under the pointer)
//   move   OnPointerExit/OnPointerEnter as the element under it changes;
//          OnBeginDrag once the pointer has moved the drag threshold from
//          the press, then OnDrag on every move (both to the nearest element
//          from the pressed one up that has any of the three drag handlers)
//   release OnPointerUp (to the element that got the press, wherever the
//          pointer is now), then OnPointerClick (only when released over
//          that same element and no drag began), then OnDrop (to the element
//          under the pointer that accepts drops), then OnEndDrag (to the
//          element where the drag began)
// A drag is never also a click. When the press went to another element than
// the one dragged (a button inside a scrolling list), that element gets its
// OnPointerUp as the drag begins. After a release the pointer stays where it
// is (a mouse); Scene::PointerLeave sends the exits (a lifted finger).
//   cancel  (Scene::PointerCancel) the exits, then OnPointerUp to the pressed
//          element and OnEndDrag to the dragged one, both with `cancelled`
//          set; no click and no drop.
// An element under a CanvasGroup that is not interactable gets no press and
// no click; its drags still begin.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEventData& e) = 0;
};
// The mouse wheel turned (Scene::PointerScroll): sent to the element under
// the pointer or its nearest ancestor that handles it, pressed or not.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

// The pointer of the current scene, as game code reads it.
class Input {
  public:
    // The last known pointer position in screen pixels (y up).
    static Vector2 pointerPosition();
    static bool pointerPressed();
    // Whether the pointer is a finger on a touch screen rather than a
    // mouse, as the backend last reported it; false until it does.
    static bool pointerIsTouch();
    static void SetPointerIsTouch(bool touch);
};

}  // namespace engine
