// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyEvents.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/RectTransform.h"

// A horizontal list that the player drags sideways and that, on release,
// glides so that the entry nearest the middle comes to rest exactly there.
// The list follows the finger one to one; the speed of a swipe plays no
// part (no inertia, no flick).
//
// It sits on the list's content object, whose parent is the visible area
// (the viewport, usually with a clipping mask). The content's first child
// is not an entry (the toppings screen keeps its entry template there);
// every further child is one. "The middle" is the horizontal middle of the
// viewport, wherever the viewport is on screen, so a list that slides in
// with its screen keeps the same entry current throughout. Entries may be
// laid out in any way; a snap moves the content by the distance between the
// entry's pivot and the middle.
//
// With a mouse: the wheel and the left and right arrow keys move the list by
// one entry, and a click on an entry away from the middle brings it there.
// The content (or something in it) needs a graphic that catches the pointer
// for drags, clicks and the wheel to reach the list.
class SnapScrollRect : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerClickHandler,
                       public engine::IScrollHandler,
                       public engine::IKeyDownHandler {
  public:
    static constexpr float FAST_SNAP_DURATION = 0.001f;
    static constexpr float SNAP_DURATION = 0.2f;

    // The content rectangle that moves; the component's own when left empty.
    engine::Ref<engine::RectTransform> rect;
    // Whether the arrow keys move this list. A screen turns it off while a
    // popup covers the list.
    bool acceptsKeys = true;

    using EntryTest = std::function<bool(engine::SceneObject*)>;

    // Brings `target` to the middle: gliding linearly in SNAP_DURATION, or
    // within the next frame. Null does nothing.
    void SnapTo(engine::RectTransform* target, bool animated = true);
    // Snaps to the first entry, in child order, whose object passes `test`;
    // when none passes, nothing changes (a snap in force goes on).
    void SnapTo(const EntryTest& test, bool animated);
    // The entry nearest the middle (ties: the earlier one), or null when
    // there is none. Uses the entries as last rebuilt.
    engine::RectTransform* GetClosest() const;
    // The object of the entry nearest the middle, entries rebuilt first.
    engine::SceneObject* GetHovered();
    void SnapToClosest();
    // Ends the snap in force; the content stays where it is.
    void CancelAnimation() { _animating = false; }
    void CacheChildren();

    // An animated snap of the entry `step` places after (or, negative,
    // before) the one the list is at or heading to; nothing past the ends.
    void Step(int step);

    bool isAnimating() const { return _animating; }
    // The entry the snap in force is heading to, or null.
    engine::RectTransform* snapTarget() const { return _animating ? _snapTarget.get() : nullptr; }

    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;
    void OnPointerClick(const engine::PointerEventData& e) override;
    void OnScroll(const engine::PointerEventData& e) override;
    void OnKeyDown(const engine::KeyEventData& e) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::RectTransform* content() const;
    // The middle of the viewport and an entry's pivot, in the viewport's
    // local units (the units of the content's anchored position).
    float MiddleX() const;
    float LocalX(const engine::RectTransform* entry) const;
    // The pointer's movement in the viewport's local units.
    float ToLocalDx(engine::Vector2 screenFrom, engine::Vector2 screenTo) const;
    int IndexOf(const engine::RectTransform* entry) const;

    std::vector<engine::Ref<engine::RectTransform>> _children;
    engine::Vector2 _startPosition;
    engine::Vector2 _touchStartPosition;
    bool _animating = false;
    double _animationStartTime = -1;
    double _animationEndTime = 0;
    engine::Vector2 _animationStartPosition;
    engine::Vector2 _animationEndPosition;
    engine::Ref<engine::RectTransform> _snapTarget;
};
