// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/input/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/HandlerQuery.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace engine {

namespace {

// The object itself or its nearest ancestor with an active handler.
template <class I>
SceneObject* HandlerOf(SceneObject* o) {
    for (; o != nullptr; o = o->parent()) {
        if (Handles<I>(o)) {
            return o;
        }
    }
    return nullptr;
}

// Any one of the three drag interfaces is enough, and the nearest object having one takes the
// drag, even if it lacks the other two.
SceneObject* DragHandlerOf(SceneObject* o) {
    for (; o != nullptr; o = o->parent()) {
        if (Handles<IBeginDragHandler>(o) || Handles<IDragHandler>(o) ||
            Handles<IEndDragHandler>(o)) {
            return o;
        }
    }
    return nullptr;
}

// Calls `call` on every active handler of the object. Each handler is
// looked up again before its turn, since an earlier one may have removed it.
template <class I, class F>
void Execute(SceneObject* o, F call) {
    if (o == nullptr) {
        return;
    }
    // Gathered before any call, as a handler that adds or removes components would upset a walk
    // over the live list.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : o->components()) {
        if (c->Is<I>()) {
            handlers.emplace_back(c.get());
        }
    }
    for (const auto& ref : handlers) {
        Component* c = ref.get();
        if (c == nullptr || !c->isActiveAndEnabled()) {
            continue;
        }
        // Caught per handler, so one that throws a std::exception does not keep the others, or the
        // rest of the gesture, from running.
        try {
            call(*dynamic_cast<I*>(c));
        } catch (const std::exception& e) {
            platform::Log::Error("Exception in a pointer handler of " + o->Path() + ": " +
                                 e.what());
        }
    }
}

}  // namespace

// Plays the queued input in order, calling handlers as it goes. _data carries one gesture across
// events and frames: Down fills it, Move may turn it into a drag, and Up or Cancel reports its end
// and clears it through EndGesture.
void EventSystem::Process() {
    // Handlers may queue more input (a test driver, say): take it next frame.
    std::vector<Queued> queue;
    queue.swap(_queue);
    for (const Queued& q : queue) {
        switch (q.kind) {
            case Kind::Down:
                // The pointer is back: the ring is the keyboard's.
                _focus.HideRing();
                Down(q.position);
                break;
            case Kind::Move:
                Move(q.position);
                break;
            case Kind::Up:
                Up(q.position);
                break;
            case Kind::Leave:
                // Only the hover ends; a held press or drag goes on until Up or Cancel.
                UpdateHover(nullptr);
                break;
            case Kind::Cancel:
                Cancel();
                break;
            case Kind::Scroll:
                // For this kind the position field carries the scroll amount, not a place.
                Scroll(q.position);
                break;
            case Kind::Key:
                KeyDown(q.key);
                break;
        }
    }
    _focus.UpdateRing();
}

void EventSystem::MovePointer(Vector2 p) {
    // Must come before _position is overwritten. From (10, 10) to (13, 14) the delta is (3, 4); a
    // second call with the same point makes it zero.
    _data.delta = p - _position;
    _data.position = p;
    _position = p;
}

void EventSystem::Down(Vector2 p) {
    if (_pressed) {
        Up(_position);  // a lost release: end the old press first
    }
    MovePointer(p);
    SceneObject* hit = _scene.Raycast(p);
    // Enter and exit handlers thus run before the press is recorded and before OnPointerDown.
    UpdateHover(hit);
    _pressed = true;
    _data.pressPosition = p;
    _data.pointerEnter = hit;
    _data.eligibleForClick = true;
    _data.dragging = false;
    _data.cancelled = false;
    _data.pointerDrag = DragHandlerOf(hit);

    // pointerDrag is already set, so a press on an element that does not respond can still drag a
    // list around it; only press and click are ruled out.
    if (!Interactable(hit)) {
        _data.pointerPress = nullptr;
        _data.eligibleForClick = false;
        return;
    }
    // The nearest down handler takes the press. Up clicks only if the nearest click handler is
    // that same object, so a down handler nested inside a clickable parent keeps the parent from
    // being clicked.
    SceneObject* press = HandlerOf<IPointerDownHandler>(hit);
    if (press != nullptr) {
        _data.pointerPress = press;
        Execute<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(_data); });
    } else {
        // An object with only a click handler is remembered too, or Up would have nothing to
        // compare the click target with.
        _data.pointerPress = HandlerOf<IPointerClickHandler>(hit);
    }
}

void EventSystem::Move(Vector2 p) {
    MovePointer(p);
    SceneObject* hit = _scene.Raycast(p);
    UpdateHover(hit);
    if (!_pressed) {
        return;
    }
    _data.pointerEnter = hit;
    SceneObject* drag = _data.pointerDrag.get();
    if (drag == nullptr) {
        return;
    }
    // Measured from the press point, not from the last move: with a threshold of 10, being 6
    // across and 8 down starts the drag. Once started, moving back does not end it, and the
    // release no longer counts as a click.
    if (!_data.dragging && (p - _data.pressPosition).Length() >= _scene.dragThreshold) {
        _data.dragging = true;
        _data.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(_data); });
        // A press on some other element inside the dragged one (a button in
        // a list, say) ends here, as the drag takes the pointer over.
        SceneObject* press = _data.pointerPress.get();
        // An object that is both pressed and dragged keeps its press and hears OnPointerUp at the
        // release.
        if (press != nullptr && press != drag) {
            Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(_data); });
            _data.pointerPress = nullptr;
        }
    }
    // The move that starts a drag also delivers its first OnDrag. The source is read again, as
    // OnBeginDrag may have removed it.
    if (_data.dragging) {
        if (SceneObject* d = _data.pointerDrag.get()) {
            Execute<IDragHandler>(d, [&](auto& h) { h.OnDrag(_data); });
        }
    }
}

void EventSystem::Up(Vector2 p) {
    // A release without a press, such as one after Cancel, only updates position and hover.
    if (!_pressed) {
        MovePointer(p);
        UpdateHover(_scene.Raycast(p));
        return;
    }
    MovePointer(p);
    SceneObject* hit = _scene.Raycast(p);
    _data.pointerEnter = hit;
    _pressed = false;

    // Kept as a Ref because OnPointerUp may remove the object; the click test below then finds it
    // empty.
    const Ref<SceneObject> press = _data.pointerPress;
    if (SceneObject* target = press.get()) {
        Execute<IPointerUpHandler>(target, [&](auto& h) { h.OnPointerUp(_data); });
    }
    if (_data.eligibleForClick && press) {
        // Cast again, since the up handlers may have changed what lies under the pointer.
        // Releasing over another element gives no click.
        SceneObject* clickTarget = HandlerOf<IPointerClickHandler>(_scene.Raycast(p));
        if (clickTarget != nullptr && clickTarget == press.get()) {
            Execute<IPointerClickHandler>(clickTarget, [&](auto& h) { h.OnPointerClick(_data); });
        }
    }
    if (_data.dragging) {
        // The target of the drop first, then the end of the drag at its source.
        if (SceneObject* dropTarget = HandlerOf<IDropHandler>(_scene.Raycast(p))) {
            Execute<IDropHandler>(dropTarget, [&](auto& h) { h.OnDrop(_data); });
        }
        if (SceneObject* drag = _data.pointerDrag.get()) {
            Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(_data); });
        }
    }
    // Cleared before the hover update, so enter and exit handlers there no longer see a drag in
    // progress.
    EndGesture();
    UpdateHover(_scene.Raycast(p));
}

void EventSystem::Cancel() {
    if (!_pressed) {
        UpdateHover(nullptr);
        return;
    }
    _pressed = false;
    // Stays set through the exit, up and end-drag calls below, so handlers can tell this from a
    // normal release. No click or drop is sent.
    _data.cancelled = true;
    _data.eligibleForClick = false;
    _data.pointerEnter = nullptr;
    // The exits first: a press button that hears its pointer leave lets go
    // without a click.
    UpdateHover(nullptr);
    const Ref<SceneObject> press = _data.pointerPress;
    if (SceneObject* target = press.get()) {
        Execute<IPointerUpHandler>(target, [&](auto& h) { h.OnPointerUp(_data); });
    }
    if (_data.dragging) {
        if (SceneObject* drag = _data.pointerDrag.get()) {
            Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(_data); });
        }
    }
    EndGesture();
}

// Leaves _pressed alone: Up and Cancel clear it before they call handlers, while the rest of the
// gesture stays readable until here.
void EventSystem::EndGesture() {
    _data.pointerPress = nullptr;
    _data.pointerDrag = nullptr;
    _data.dragging = false;
    _data.eligibleForClick = false;
    _data.cancelled = false;
}

void EventSystem::Scroll(Vector2 delta) {
    SceneObject* hit = _scene.Raycast(_position);
    if (SceneObject* target = HandlerOf<IScrollHandler>(hit)) {
        // A copy, so the zero delta and the scroll amount do not leak into a gesture in progress.
        PointerEventData data = _data;
        data.position = _position;
        data.delta = {};
        data.pointerEnter = hit;
        data.scrollDelta = delta;
        Execute<IScrollHandler>(target, [&](auto& h) { h.OnScroll(data); });
    }
}

void EventSystem::KeyDown(const KeyEventData& key) {
    // Collected first and called through Refs: a handler may destroy others.
    std::vector<Ref<SceneObject>> targets;
    struct Walk {
        static void Run(SceneObject* o, std::vector<Ref<SceneObject>>& out) {
            // Skips the whole subtree. As the walk starts at the roots, checking each object's own
            // flag is enough to visit only active ones, parents before children.
            if (!o->activeSelf() || o->isDestroying()) {
                return;
            }
            if (Handles<IKeyDownHandler>(o)) {
                out.emplace_back(o);
            }
            for (const auto& child : o->children()) {
                Run(child.get(), out);
            }
        }
    };
    for (const auto& root : _scene.roots()) {
        Walk::Run(root.get(), targets);
    }
    for (const auto& ref : targets) {
        Execute<IKeyDownHandler>(ref.get(), [&](auto& h) { h.OnKeyDown(key); });
    }
    // A used key still reaches every collected target; being used only keeps it from the focus
    // handling below. Ctrl combinations never move or press the focus.
    if (key.isUsed() || key.ctrl) {
        return;
    }
    if (_focus.Navigate(key)) {
        return;
    }
    // Repeats are ignored, so holding the key presses once.
    if ((key.key == Key::Enter || key.key == Key::Space) && !key.repeat) {
        PressFocused();
    }
}

void EventSystem::PressFocused() {
    SceneObject* target = _focus.focused();
    // A pointer press under way is left alone; Down would otherwise end it early.
    if (target == nullptr || _pressed) {
        // Nothing focused yet: the first Return shows where the ring is.
        if (target == nullptr) {
            _focus.Step(1);
        }
        return;
    }
    const Rect r = target->rectTransform()->screenRect();
    // A rect at x 100 with width 40 gives 120. The press goes through a raycast at this point, so
    // whatever lies in front there receives it.
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const Vector2 was = _position;
    // Called directly rather than queued, so the ring is not hidden as it is for a pointer press
    // in Process.
    Down(centre);
    Up(centre);
    // The mouse did not move: what it hovers stays hovered.
    MovePointer(was);
    UpdateHover(_scene.Raycast(was));
}

// Hover covers the hit object and all its ancestors, and only the difference is reported. Going
// from one tile to another under the same board, the first tile exits and the second enters, while
// the board hears nothing. Exits run from the inside out, enters from the outside in.
void EventSystem::UpdateHover(SceneObject* hit) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = hit; o != nullptr; o = o->parent()) {
        chain.emplace_back(o);
    }
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const SceneObject* o) {
        return std::any_of(list.begin(), list.end(),
                           [o](const Ref<SceneObject>& r) { return r.get() == o; });
    };
    const std::vector<Ref<SceneObject>> old = std::move(_hovered);
    // Stored before any handler runs; the loops use the local lists, so a change to _hovered
    // during a call does not disturb them.
    _hovered = chain;
    for (const auto& ref : old) {
        SceneObject* o = ref.get();
        if (o != nullptr && !contains(chain, o)) {
            Execute<IPointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(_data); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject* o = it->get();
        if (o != nullptr && !contains(old, o)) {
            Execute<IPointerEnterHandler>(o, [&](auto& h) { h.OnPointerEnter(_data); });
        }
    }
}

}  // namespace engine
