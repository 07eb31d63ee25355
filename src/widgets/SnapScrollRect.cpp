// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/SnapScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

double Now(const engine::Component& c) {
    // The scene's clock in double precision: single-precision seconds lose
    // the millisecond of an unanimated snap after a few hours of play.
    const engine::Scene* s = c.scene();
    // A component outside a scene falls back to the engine's clock.
    return s ? s->time() : engine::Time::time();
}

const RectTransform* ViewportOf(const RectTransform* content) {
    // Null when the content has no parent; the measuring methods below then all work in world and
    // screen coordinates, so their results still match each other.
    const SceneObject* parent = content->sceneObject()->parent();
    return parent ? parent->rectTransform() : nullptr;
}

}  // namespace

void SnapScrollRect::Awake() {
    if (!rect) {
        rect = rectTransform();
    }
}

RectTransform* SnapScrollRect::content() const {
    RectTransform* r = rect.get();
    // Covers calls made before Awake has filled in `rect`.
    return r ? r : rectTransform();
}

void SnapScrollRect::CacheChildren() {
    const SceneObject* self = sceneObject();
    _children.clear();
    // Starts at 1 because the first child is not an entry. Index 0 of _children is therefore child
    // 1 of the object.
    for (size_t i = 1; i < self->childCount(); ++i) {
        _children.emplace_back(self->GetChild(i)->rectTransform());
    }
}

float SnapScrollRect::MiddleX() const {
    if (const RectTransform* viewport = ViewportOf(content())) {
        return viewport->rect().center().x;
    }
    return static_cast<float>(engine::Screen::width()) * 0.5f;
}

float SnapScrollRect::LocalX(const RectTransform* entry) const {
    const Vector3 world = entry->position();
    if (const RectTransform* viewport = ViewportOf(content())) {
        // In the same space as MiddleX, so the two can be subtracted directly.
        return viewport->worldToLocal().MultiplyPoint(world).x;
    }
    return world.x;
}

float SnapScrollRect::ToLocalDx(Vector2 screenFrom, Vector2 screenTo) const {
    if (const RectTransform* viewport = ViewportOf(content())) {
        // One to one with the finger whatever the canvas scale.
        const engine::Matrix toLocal = viewport->worldToLocal();
        // Taking the difference of two converted points cancels the viewport's position and leaves
        // its scale: at a scale of 2, a move of 100 pixels becomes 50 units.
        return toLocal.MultiplyPoint({screenTo.x, screenTo.y, 0}).x -
               toLocal.MultiplyPoint({screenFrom.x, screenFrom.y, 0}).x;
    }
    return screenTo.x - screenFrom.x;
}

int SnapScrollRect::IndexOf(const RectTransform* entry) const {
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == entry) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

RectTransform* SnapScrollRect::GetClosest() const {
    const float middle = MiddleX();
    RectTransform* best = nullptr;
    float bestDistance = 0;
    for (const auto& ref : _children) {
        RectTransform* entry = ref.get();
        // An entry may have gone since the list was last rebuilt, which leaves an empty reference.
        if (entry == nullptr) {
            continue;
        }
        const float distance = std::fabs(LocalX(entry) - middle);
        // Strictly nearer only, so the earlier entry keeps a tie.
        if (best == nullptr || distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

SceneObject* SnapScrollRect::GetHovered() {
    CacheChildren();
    RectTransform* closest = GetClosest();
    return closest ? closest->sceneObject() : nullptr;
}

void SnapScrollRect::SnapToClosest() {
    // Does not rebuild the entries; call CacheChildren first if children were added or removed.
    SnapTo(GetClosest(), true);
}

void SnapScrollRect::SnapTo(RectTransform* target, bool animated) {
    // Returns before anything is touched, so a snap already in force goes on.
    if (target == nullptr) {
        return;
    }
    RectTransform* r = content();
    const double now = Now(*this);
    _animating = true;
    _snapTarget = target;
    _animationStartTime = now;
    // Even the short snap is carried out by Update, so the content has not moved yet when this
    // returns.
    _animationEndTime = now + (animated ? SNAP_DURATION : FAST_SNAP_DURATION);
    _animationStartPosition = r->anchoredPosition();
    // With the middle at 200 and the entry at 350, the content moves by -150. The distance is
    // measured once, from where the content is now: a new snap takes over a running one without a
    // jump, but a layout change during the glide is not followed.
    _animationEndPosition = {_animationStartPosition.x + (MiddleX() - LocalX(target)),
                             _animationStartPosition.y};
}

void SnapScrollRect::SnapTo(const EntryTest& test, bool animated) {
    CacheChildren();
    for (const auto& ref : _children) {
        RectTransform* entry = ref.get();
        if (entry != nullptr && test(entry->sceneObject())) {
            SnapTo(entry, animated);
            return;
        }
    }
}

void SnapScrollRect::Step(int step) {
    CacheChildren();
    if (_children.empty() || step == 0) {
        return;
    }
    // Counts from the entry being headed for, not the one nearest now, so three quick steps during
    // one glide move three entries.
    const RectTransform* from = snapTarget();
    int index = from ? IndexOf(from) : -1;
    // No snap is in force, or its target is no longer among the entries: count from what the
    // player sees in the middle.
    if (index < 0) {
        index = IndexOf(GetClosest());
    }
    const int last = static_cast<int>(_children.size()) - 1;
    const int to = std::clamp(index + step, 0, last);
    // At an end the step is clamped back to the same entry: with five entries, a step of 1 from
    // index 4 stays at 4. A snap in force is then not restarted, but a list left off the middle is
    // still brought into line.
    if (to != index || !_animating) {
        SnapTo(_children[static_cast<size_t>(to)].get(), true);
    }
}

void SnapScrollRect::Update() {
    if (!_animating) {
        return;
    }
    const double duration = _animationEndTime - _animationStartTime;
    // A snap with no time left is at its end; never divide by it.
    double t = duration > 0 ? (Now(*this) - _animationStartTime) / duration : 1.0;
    // Time past the end holds t at 1. Nothing here ends the snap, so the content is kept at its
    // end position and snapTarget still names the entry, until a drag or CancelAnimation.
    t = std::clamp(t, 0.0, 1.0);
    const float f = static_cast<float>(t);
    content()->SetAnchoredPosition(_animationStartPosition +
                                   (_animationEndPosition - _animationStartPosition) * f);
}

void SnapScrollRect::OnBeginDrag(const engine::PointerEventData& e) {
    CacheChildren();
    _startPosition = content()->anchoredPosition();
    _touchStartPosition = e.position;
    // Otherwise Update would go on writing the snap's position over the dragged one.
    _animating = false;
}

void SnapScrollRect::OnDrag(const engine::PointerEventData& e) {
    CacheChildren();
    // Worked out from the start of the drag each time, not added up event by event, so rounding
    // errors cannot build up. Only x follows the pointer.
    content()->SetAnchoredPosition(
        {_startPosition.x + ToLocalDx(_touchStartPosition, e.position), _startPosition.y});
}

void SnapScrollRect::OnEndDrag(const engine::PointerEventData& /*e*/) {
    CacheChildren();
    // The entry is chosen by position alone, from the entries just rebuilt.
    SnapTo(GetClosest(), true);
}

void SnapScrollRect::OnPointerClick(const engine::PointerEventData& e) {
    // The entry is the child of the content that holds the clicked element.
    const SceneObject* self = sceneObject();
    SceneObject* hit = e.pointerEnter.get();
    // Climbs from the clicked element, which may lie deep inside an entry, to the direct child of
    // the content.
    while (hit != nullptr && hit->parent() != self) {
        hit = hit->parent();
    }
    // Null means that the click was not inside a child, such as on the content's own background;
    // sibling 0 is the child that is not an entry.
    if (hit == nullptr || hit->GetSiblingIndex() == 0) {
        return;
    }
    RectTransform* entry = hit->rectTransform();
    // A click on the entry already in the middle, or on its way there, would only restart the
    // glide.
    if (snapTarget() != entry) {
        SnapTo(entry, true);
    }
}

void SnapScrollRect::OnScroll(const engine::PointerEventData& e) {
    // The wheel turned towards the user ("down") or to the right brings the
    // next entry, as a page scrolls on; one entry per event, whatever its
    // size, so a fast wheel cannot skip past what the player sees.
    const float amount = std::fabs(e.scrollDelta.x) > std::fabs(e.scrollDelta.y) ? e.scrollDelta.x
                                                                                 : -e.scrollDelta.y;
    // A vertical delta of -3 gives 3 and so one step forward. When both axes are equal the
    // vertical one counts, and a zero delta does nothing.
    if (amount > 0) {
        Step(1);
    } else if (amount < 0) {
        Step(-1);
    }
}

void SnapScrollRect::OnKeyDown(const engine::KeyEventData& e) {
    if (!acceptsKeys) {
        // Left unused, so the key remains free for others.
        return;
    }
    if (e.key == engine::Key::Right) {
        Step(1);
        // Used even at the last entry, where Step may do nothing, so the arrow does not act
        // elsewhere as well.
        e.Use();
    } else if (e.key == engine::Key::Left) {
        Step(-1);
        e.Use();
    }
}
