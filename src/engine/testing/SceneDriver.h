// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "platform/FrameClock.h"

namespace engine {

// Drives a scene headless for tests: a manual clock, frames of a fixed
// length, pointer gestures aimed at elements or points, lookups by name or
// path, and a text dump of what is visible.
//
//   SceneDriver d(1080, 1920);
//   ... build objects under d.canvas() ...
//   d.Frame();                    // one frame
//   d.Tap("Canvas/Menu/Play");   // press and release over its centre
//   d.Drag(tile, tray);          // over several frames
//   d.Advance(0.5f);             // half a second of frames
//   EXPECT_THAT(d.Dump(), HasSubstr("Score"));
class SceneDriver {
  public:
    SceneDriver(int screenWidth = 1080, int screenHeight = 1920, float frameSeconds = 1.0f / 60);

    Scene& scene() { return _scene; }
    platform::ManualClock& clock() { return _clock; }
    SceneObject* canvas() const { return _scene.canvasObject(); }
    float frameSeconds() const { return _frameSeconds; }

    // Called after every frame's step when set: a benchmark draws each
    // frame with it, so that a route leaves the renderer's caches as a
    // player's session would.
    std::function<void()> afterFrame;

    // Runs `count` frames of frameSeconds each.
    void Frame(int count = 1);
    // Runs frames until `seconds` have passed; the last one is shortened so
    // that the clock lands exactly.
    void Advance(float seconds);
    // Runs frames until `count` more fixed steps have run.
    void FixedSteps(int count);

    // An object by path from the top of the tree ("Canvas/Board/Tile"), by
    // path below the canvas ("Board/Tile"), or by name alone: the nearest
    // one, an object's children before their own descendants. Null when
    // none.
    SceneObject* Find(std::string_view nameOrPath) const;
    // As Find, but a missing object throws std::out_of_range naming it, so
    // the test fails there and says why.
    SceneObject* Require(std::string_view nameOrPath) const;
    template <class T>
    T* FindComponent(std::string_view nameOrPath) const {
        SceneObject* o = Find(nameOrPath);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // The centre of an element on screen.
    static Vector2 CenterOf(const SceneObject* object);

    // Press and release at one place, each followed by a frame.
    void Tap(Vector2 point);
    void Tap(const SceneObject* object);
    void Tap(std::string_view nameOrPath);
    void Press(Vector2 point);
    void Press(const SceneObject* object) { Press(CenterOf(object)); }
    void MoveTo(Vector2 point);
    void Release(Vector2 point);
    void Release() { Release(_scene.pointerPosition()); }
    // The gesture called off where the pointer is (Scene::PointerCancel),
    // then a frame.
    void Cancel();
    // Press at `from`, move in `steps` equal steps over as many frames, and
    // release at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 10);
    void Drag(const SceneObject* from, const SceneObject* to, int steps = 10);
    // Moves the pointer to `point` and turns the wheel there by `notches`
    // (y > 0 away from the user), then a frame.
    void Scroll(Vector2 point, Vector2 notches);
    // A key press, then a frame.
    void PressKey(Key key);

    // One line per active object under the canvas, indented two spaces per
    // level: name, screen rectangle [x,y wxh], then what it shows: an image
    // with its sprite, a text with its visible text, a group alpha.
    std::string Dump() const;
    // The visible texts (markup removed), in drawing order.
    std::vector<std::string> VisibleTexts() const;

  private:
    platform::ManualClock _clock;
    Scene _scene;
    float _frameSeconds;
};

}  // namespace engine
