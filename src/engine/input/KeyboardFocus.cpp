// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/input/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/FocusStop.h"
#include "engine/input/HandlerQuery.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Finds the controls the keyboard can stop at, moves the focus among them and draws the ring
// around the focused one. The list of controls is not kept: Focusables walks the scene, keeps what
// a raycast at its centre reaches and sorts it, and Step and MoveToward choose from the result.
// They hand their choice to Focus, which stores it and turns the ring on. UpdateRing reads that
// state, builds the bars when it first has a control to surround, and lays them out again on each
// call.
bool TakesPress(const SceneObject* o) {
    return Handles<IPointerClickHandler>(o) || Handles<IPointerDownHandler>(o);
}

bool Dragged(const SceneObject* o) {
    return Handles<IBeginDragHandler>(o) || Handles<IDragHandler>(o);
}

// A keyboard's stop: an element that takes a press and is not dragged, or
// one marked to be.
bool Stops(const SceneObject* o) {
    return ((TakesPress(o) && !Dragged(o)) || o->GetComponent<FocusStop>() != nullptr) &&
           Interactable(o);
}

Vector2 Centre(const SceneObject* o) {
    const Rect r = o->rectTransform()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void Collect(SceneObject* o, std::vector<SceneObject*>& out) {
    // An inactive or dying object hides its whole subtree. A stop is itself searched further, so a
    // button and a control inside it can both be listed.
    if (!o->activeSelf() || o->isDestroying()) {
        return;
    }
    if (Stops(o)) {
        out.push_back(o);
    }
    for (const auto& child : o->children()) {
        Collect(child.get(), out);
    }
}

bool Within(const SceneObject* o, const SceneObject* ancestor) {
    for (; o != nullptr; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool KeyboardFocus::Reachable(const SceneObject* o) const {
    const Vector2 c = Centre(o);
    if (c.x < 0 || c.y < 0 || c.x > static_cast<float>(_scene.screenWidth()) ||
        c.y > static_cast<float>(_scene.screenHeight())) {
        return false;
    }
    // The hit may be a child, such as the label on a button, so any descendant of the control
    // counts. No hit gives null, which is within nothing.
    return Within(_scene.Raycast(c), o);
}

std::vector<SceneObject*> KeyboardFocus::Focusables() const {
    std::vector<SceneObject*> all;
    for (const auto& root : _scene.roots()) {
        Collect(root.get(), all);
    }
    std::vector<SceneObject*> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [this](const SceneObject* o) { return Reachable(o); });
    // Reading order: a control whose centre lies within the other's height
    // shares its row.
    std::stable_sort(out.begin(), out.end(), [](const SceneObject* a, const SceneObject* b) {
        const Rect ra = a->rectTransform()->screenRect();
        const Rect rb = b->rectTransform()->screenRect();
        const float ya = ra.y + ra.height / 2;
        const float yb = rb.y + rb.height / 2;
        // With heights 40 and 100 the tolerance is 20: centres 15 apart share a row and go by x,
        // centres 30 apart go by y, the higher first as y grows upward.
        const float tolerance = std::min(ra.height, rb.height) / 2;
        if (std::fabs(ya - yb) > tolerance) {
            return ya > yb;
        }
        return ra.x + ra.width / 2 < rb.x + rb.width / 2;
    });
    return out;
}

// Checks the stored control on each call but does not forget it: one covered by a popup gives null
// here, and is the focused one again once the popup is gone.
SceneObject* KeyboardFocus::focused() const {
    SceneObject* o = _focused.get();
    if (o == nullptr || o->isDestroying() || !o->activeInHierarchy() || !Stops(o) ||
        !Reachable(o)) {
        return nullptr;
    }
    return o;
}

void KeyboardFocus::Focus(SceneObject* o) {
    _focused = o;
    _shown = o != nullptr;
}

void KeyboardFocus::Clear() {
    _focused = nullptr;
    _shown = false;
}

bool KeyboardFocus::Step(int step) {
    const std::vector<SceneObject*> all = Focusables();
    if (all.empty()) {
        return false;
    }
    const auto n = static_cast<long>(all.size());
    const auto at = std::find(all.begin(), all.end(), focused());
    long index = 0;
    if (at == all.end()) {
        index = step > 0 ? 0 : n - 1;
    } else {
        // Adding n keeps the sum from going negative, as % keeps the sign of its left side: with 5
        // controls, a step of -1 from index 0 gives (0 - 1 + 5) % 5 = 4.
        index = ((at - all.begin()) + step % n + n) % n;
    }
    Focus(all[static_cast<size_t>(index)]);
    return true;
}

bool KeyboardFocus::MoveToward(Vector2 direction) {
    SceneObject* from = focused();
    if (from == nullptr) {
        return Step(1);
    }
    const Vector2 start = Centre(from);
    SceneObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (SceneObject* o : Focusables()) {
        if (o == from) {
            continue;
        }
        const Vector2 d = Centre(o) - start;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1) {
            continue;
        }
        // The offset at right angles to the direction. Moving right, a control at (100, 0) from
        // the start scores 100 and one at (50, 40) scores 50 + 2 * 40 = 130, so the first wins.
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Straight on beats nearer but off to the side.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    if (best == nullptr) {
        // The focus stays where it is, but the key still brings back a ring that was hidden.
        _shown = true;
        return false;
    }
    Focus(best);
    return true;
}

// Claims Tab and the arrows even when the focus had nowhere to go.
bool KeyboardFocus::Navigate(const KeyEventData& key) {
    switch (key.key) {
        case Key::Tab:
            Step(key.shift ? -1 : 1);
            return true;
        case Key::Left:
            MoveToward({-1, 0});
            return true;
        case Key::Right:
            MoveToward({1, 0});
            return true;
        case Key::Up:
            MoveToward({0, 1});
            return true;
        case Key::Down:
            MoveToward({0, -1});
            return true;
        default:
            return false;
    }
}

void KeyboardFocus::EnsureRing() {
    if (_ring) {
        return;
    }
    SceneObject* canvas = _scene.canvasObject();
    if (canvas == nullptr) {
        return;
    }
    SceneObject* ring = SceneObject::Create("FocusRing", canvas);
    // The order matters, as UpdateRing addresses the bars by index: the first four form the light
    // band, the last four the dark one.
    for (const char* side :
         {"Bottom", "Top", "Left", "Right", "Edge Bottom", "Edge Top", "Edge Left", "Edge Right"}) {
        SceneObject* bar = SceneObject::Create(side, ring);
        auto* image = bar->AddComponent<Image>();
        // A bar that took raycasts could cover a neighbour's centre and make Reachable reject that
        // control.
        image->raycastTarget = false;
        RectTransform* r = bar->rectTransform();
        r->SetAnchors({0, 0}, {0, 0});
        r->SetPivot({0, 0});
    }
    _ring = ring;
}

void KeyboardFocus::UpdateRing() {
    SceneObject* target = _shown ? focused() : nullptr;
    if (target == nullptr) {
        if (SceneObject* ring = _ring.get()) {
            ring->SetActive(false);
        }
        return;
    }
    EnsureRing();
    SceneObject* ring = _ring.get();
    if (ring == nullptr) {
        return;
    }
    ring->SetActive(true);
    // Later siblings draw on top, so the ring moves to the end again in case the canvas gained
    // children since.
    ring->SetAsLastSibling();
    const Rect r = target->rectTransform()->screenRect();
    const Vector3 scale = ring->rectTransform()->lossyScale();
    // The bars are worked out in screen pixels but sized in the ring's own units, hence the
    // division by the scale below; a scale of 0 counts as 1 to keep that defined.
    const float sx = scale.x != 0 ? scale.x : 1;
    const float sy = scale.y != 0 ? scale.y : 1;
    // As thick on a tablet as on a phone, for the size the controls show at.
    const float w = ringWidth * std::max(1.0f, std::min(sx, sy));
    // Bottom, top, left, right, outside the control's edge by `out`.
    auto place = [&](size_t first, float out, Color color) {
        // Bottom and top cover the corners. For a control at (100, 50) of 200 x 40 and w = 4, the
        // light bottom bar is 208 x 4 at (96, 46); the dark one, with out = 4, is 216 x 4 at (92,
        // 42).
        const Rect bars[4] = {{r.x - out - w, r.y - out - w, r.width + 2 * (out + w), w},
                              {r.x - out - w, r.y + r.height + out, r.width + 2 * (out + w), w},
                              {r.x - out - w, r.y - out, w, r.height + 2 * out},
                              {r.x + r.width + out, r.y - out, w, r.height + 2 * out}};
        for (size_t i = 0; i < 4 && first + i < ring->childCount(); ++i) {
            SceneObject* bar = ring->GetChild(first + i);
            bar->GetComponent<Image>()->color = color;
            RectTransform* t = bar->rectTransform();
            t->SetSizeDelta({bars[i].width / sx, bars[i].height / sy});
            t->SetPosition({bars[i].x, bars[i].y, 0});
        }
    };
    // A light band next to the control and a dark one around it: one of
    // the two stands out on any button and any background.
    place(0, 0, ringColor);
    place(4, w, ringEdgeColor);
}

}  // namespace engine
