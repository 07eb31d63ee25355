// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ControllerMap.h"
#include "engine/input/KeyEvents.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/render/DrawList.h"
#include "platform/FrameClock.h"

namespace engine {

class SceneObject;
class RectTransform;
class CanvasScaler;
class Component;
class EventSystem;
class LayoutGroup;

// One running scene: the tree of objects, the clock, the pointer and the
// routines. It is created with a root canvas ("Canvas") that fills a screen
// of the given size in pixels; everything drawn lives under it.
//
// A frame (Step) runs, in this order:
//   1. time advances by the delta; the canvas follows the screen size and
//      layout groups place their children
//   2. Start of components that became active since the last frame
//   3. fixed steps: FixedUpdate as many times as whole fixed steps (0.02 s
//      by default) fit in the time accumulated so far
//   4. the pointer input queued since the last frame, event by event
//   5. Update of every active component, in tree order
//   6. routines whose wait is over
//   7. objects and components destroyed during the frame are removed
//   8. layout groups place their children
// Components added during a frame are started and updated from the next
// frame on. BuildDrawList() then gives what the frame shows.
//
// The most recently created scene that still exists is the current one:
// Time, Screen, Input and SceneObject::Create refer to it.
class Scene {
  public:
    Scene(int screenWidth, int screenHeight);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();

    // --- screen and canvas
    void SetScreenSize(int width, int height);
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    SceneObject* canvasObject() const { return _canvas; }
    RectTransform* canvas() const;
    CanvasScaler* canvasScaler() const;
    // Pixels per UI unit, as of the last frame (or SetScreenSize).
    float canvasScale() const { return _canvasScale; }

    // --- frames and time
    // Runs one frame that lasts `deltaSeconds` (negative counts as 0).
    void Step(float deltaSeconds);
    // Runs one frame lasting the time from the previous Tick (the first Tick
    // lasts 0).
    void Tick(const platform::FrameClock& clock);
    double time() const { return _time; }
    float deltaTime() const { return _deltaTime; }
    int64_t frameCount() const { return _frameCount; }
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);
    // Most time that one frame hands to fixed steps, so a long stall does
    // not run hundreds of them at once.
    float maximumDeltaTime = 1.0f / 3.0f;
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int64_t fixedStepCount() const { return _fixedStepCount; }

    // --- rest: what a loop needs to know to sleep instead of stepping
    // A component whose picture moves on its own clock without changing
    // what is drawn every frame (the delay before a tween, a music fade)
    // calls this from its Update: the next frame then comes at the frame
    // rate. Forgotten when the next frame begins.
    void RequestFrame() { _frameRequested = true; }
    bool frameRequested() const { return _frameRequested; }
    // Scene seconds the scene can go without a frame, as far as it knows:
    // 0 when a frame was requested or input waits; the time to the
    // earliest timed routine otherwise (see
    // RoutineScheduler::SecondsToNextWake); infinity when nothing waits at
    // all. Code that changes what is drawn from its Update on its own clock
    // (a clock that shows seconds) or polls from a routine each frame is
    // not known here: a loop at rest still steps now and then for it.
    double SecondsToNextWake() const;

    // --- pointer input, in screen pixels (y up); handled in the next frame
    // The mouse and the first finger both feed these.
    void PointerDown(Vector2 screenPosition);
    void PointerMove(Vector2 screenPosition);
    void PointerUp(Vector2 screenPosition);
    // The pointer left the screen (a mouse leaving the window, a lifted
    // finger): the element under it gets its exit.
    void PointerLeave();
    // The gesture under way is called off (the system took the touch over,
    // the window lost focus): what was pressed lets go without a click, a
    // drag ends without a drop (see PointerEventData::cancelled).
    void PointerCancel();
    // The mouse wheel turned by `notches` (y > 0 away from the user, x > 0
    // to the right), over the element under the pointer.
    void PointerScroll(Vector2 notches);
    // A key went down (repeat: sent again while held); see IKeyDownHandler.
    // Queued with the pointer input, in order.
    void KeyDown(Key key, bool repeat = false);
    // The same with its modifiers.
    void KeyDown(const KeyEventData& key);
    // A controller's button went down: queued as the key it stands for
    // (see ControllerMap).
    void ControllerDown(ControllerButton button);
    // The control the keyboard is on (Tab, the arrows, Return).
    KeyboardFocus& focus();
    const KeyboardFocus& focus() const;
    Vector2 pointerPosition() const;
    bool pointerPressed() const;
    // While the handlers of a cancelled gesture run (see PointerCancel).
    bool pointerCancelled() const;
    // Screen pixels the pointer must move from the press before a drag
    // begins.
    float dragThreshold = 10;

    // The front-most element under a screen point that catches the pointer,
    // or null.
    SceneObject* Raycast(Vector2 screenPosition) const;

    // --- application events, from the backend; handled at once
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    void NotifyQuit();

    // --- drawing and layout
    DrawList BuildDrawList() const;
    // What `object` alone (not its children) would add to the frame if it
    // and every object above it were active, drawn where the tree places
    // it: for making ahead what a view about to be shown needs, from a copy
    // of it kept inactive. Empty for an object outside the canvas.
    DrawList BuildDrawListOf(const SceneObject& object) const;
    // Applies the canvas scaler and runs the layout groups now, as every
    // frame does; for code that reads positions right after changing them.
    void UpdateLayout();

    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return _roots; }
    RoutineScheduler& routines() { return *_routines; }

  private:
    friend class SceneObject;
    friend class Lifecycle;
    friend void Destroy(SceneObject*);
    friend void Destroy(Component*);

    void SyncCanvas();
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void ProcessDestroyed();
    void CollectComponents(std::vector<Component*>& out) const;
    // The components with a Start, FixedUpdate or Update of their own, and
    // the layout groups, in tree order, inactive parts included; brought up
    // to date first when the tree changed shape since they were listed.
    // Callers copy them before running hooks, which may change the tree.
    const std::vector<Component*>& FrameComponents();
    const std::vector<LayoutGroup*>& LayoutGroups();
    void ListTree();
    template <class F>
    void Broadcast(const char* what, F call);

    int _screenWidth;
    int _screenHeight;
    float _canvasScale = 1;
    double _time = 0;
    double _fixedTime = 0;
    float _deltaTime = 0;
    float _fixedDeltaTime = 0.02f;
    int64_t _frameCount = 0;
    int64_t _fixedStepCount = 0;
    int _targetFrameRate = 60;
    bool _frameRequested = false;
    double _lastTick = -1;

    std::vector<std::unique_ptr<SceneObject>> _roots;
    SceneObject* _canvas = nullptr;
    std::vector<Ref<SceneObject>> _pendingObjects;
    std::vector<Ref<Component>> _pendingComponents;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<RoutineScheduler> _routines;

    // Counts changes of the tree's shape (see SceneObject::TreeChanged).
    uint64_t _treeVersion = 0;
    uint64_t _listedVersion = ~uint64_t{0};
    std::vector<Component*> _frameComponents;
    std::vector<LayoutGroup*> _layoutGroups;
};

}  // namespace engine
