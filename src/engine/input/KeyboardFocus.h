// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyEvents.h"

namespace engine {

class Scene;
class SceneObject;

// Which control the keyboard (or a controller's D-pad) is on. The controls
// are found anew at each key, so that a screen or popup needs nothing to
// take part: every element that takes a press or a click, is interactable,
// and is the one the pointer would reach at its centre (a control under a
// popup's overlay, or off the screen, is not), in reading order. An
// element that is itself dragged (a tray, a tile) is the drag's business
// and left out, unless it carries a FocusStop.
//
// Tab and Shift+Tab step through them, the arrows go to the nearest one
// that way, and the focused one carries a ring: bars around it, light
// inside and dark outside,
// drawn over everything, shown from the first key and hidden by the next
// press of the pointer.
class KeyboardFocus {
  public:
    explicit KeyboardFocus(Scene& scene) : _scene(scene) {}

    // The controls as described above, in reading order (top row first,
    // left to right).
    std::vector<SceneObject*> Focusables() const;
    // The focused control, or null when it is gone or no longer reachable.
    SceneObject* focused() const;
    // Focuses `o` (null: none) and shows the ring.
    void Focus(SceneObject* o);
    void Clear();

    // Tab (step 1) and Shift+Tab (step -1), wrapping round; the first or the
    // last control when none is focused. False when there is none.
    bool Step(int step);
    // The nearest control in the direction (screen pixels, y up); the first
    // control when none is focused. False when nothing lies that way.
    bool MoveToward(Vector2 direction);
    // Tab and the arrows; true when the key moved the focus.
    bool Navigate(const KeyEventData& key);

    bool ringShown() const { return _shown; }
    void HideRing() { _shown = false; }
    // Puts the ring around the focused control; every frame, after the
    // input.
    void UpdateRing();

    // The ring's colours: a light band next to the control, a dark one
    // around that.
    Color ringColor{1.0f, 0.84f, 0.2f, 1};
    Color ringEdgeColor{0.23f, 0.16f, 0.10f, 1};
    // The thickness of each band, in UI units (screen pixels on a canvas
    // that is not enlarged).
    float ringWidth = 4;

  private:
    bool Reachable(const SceneObject* o) const;
    void EnsureRing();

    Scene& _scene;
    Ref<SceneObject> _focused;
    Ref<SceneObject> _ring;
    bool _shown = false;
};

}  // namespace engine
