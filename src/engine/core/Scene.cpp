// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace engine {

namespace {

// Scenes alive, oldest first; the last is the current one. A list rather
// than a single pointer, so that scenes may end in any order.
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}
Scene* g_current = nullptr;

// The components of an object after its RectTransform, which is always
// first and is neither drawn, nor a group, nor a mask.
std::span<const std::unique_ptr<Component>> PartsAfterTransform(const SceneObject* o) {
    return std::span(o->components()).subspan(1);
}

// The state a subtree inherits while it is drawn or hit-tested.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    ClipRect clip;
};

// Where one object is, as the walk down the tree computes it.
struct Placement {
    Matrix world;
    Rect rect;
};

Inherited Enter(const SceneObject* o, Inherited in, const Placement& at) {
    for (const auto& c : PartsAfterTransform(o)) {
        if (!Lifecycle::ActiveAndEnabledInWalk(c.get())) {
            continue;
        }
        if (c->Is<CanvasGroup>()) {
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            if (group->ignoreParentGroups) {
                in.alpha = 1;
                in.blocksRaycasts = true;
            }
            in.alpha *= group->alpha;
            in.blocksRaycasts = in.blocksRaycasts && group->blocksRaycasts;
        } else if (c->Is<RectMask>()) {
            const Rect r = RectTransform::BoundsOf(at.rect, at.world);
            in.clip.rect = in.clip.enabled ? Rect::Intersect(in.clip.rect, r) : r;
            in.clip.enabled = true;
        }
    }
    return in;
}

template <class F>
void Traverse(const SceneObject* o, Inherited in, const Placement& parent, F& visit) {
    // The walk starts at the canvas, a top-level object, so an ancestor that
    // was inactive or being destroyed would have stopped it already.
    if (!o->activeSelf() || Lifecycle::DestroyingItself(o)) {
        return;
    }
    const RectTransform* rt = o->rectTransform();
    const Placement at{parent.world * rt->LocalMatrixWithin(parent.rect),
                       rt->RectWithin(parent.rect)};
    in = Enter(o, in, at);
    visit(o, in, at);
    for (const auto& child : o->children()) {
        Traverse(child.get(), in, at, visit);
    }
}

// The walk starts at the canvas, a top-level object.
template <class F>
void TraverseCanvas(const SceneObject* canvas, F& visit) {
    Traverse(canvas, Inherited{}, Placement{}, visit);
}

}  // namespace

Scene::Scene(int screenWidth, int screenHeight)
    : _screenWidth(screenWidth),
      _screenHeight(screenHeight),
      _events(std::make_unique<EventSystem>(*this)),
      _routines(std::make_unique<RoutineScheduler>(*this)) {
    LiveScenes().push_back(this);
    g_current = this;
    _canvas = SceneObject::Create("Canvas");
    _canvas->AddComponent<Canvas>();
    _canvas->AddComponent<CanvasScaler>();
    SyncCanvas();
}

Scene::~Scene() {
    _routines->StopAll();
    // Top-level objects go one by one, newest first, each with its hooks;
    // a hook that creates objects at the top level adds to the list, which
    // is then drained too.
    while (!_roots.empty()) {
        Lifecycle::DestroyNow(_roots.back().get());
    }
    _routines->StopAll();
    auto& live = LiveScenes();
    live.erase(std::find(live.begin(), live.end(), this));
    g_current = live.empty() ? nullptr : live.back();
}

Scene* Scene::Current() {
    return g_current;
}

RectTransform* Scene::canvas() const {
    return _canvas->rectTransform();
}

CanvasScaler* Scene::canvasScaler() const {
    return _canvas->GetComponent<CanvasScaler>();
}

void Scene::SetScreenSize(int width, int height) {
    _screenWidth = std::max(width, 1);
    _screenHeight = std::max(height, 1);
    UpdateLayout();
}

void Scene::SyncCanvas() {
    const Vector2 screen{static_cast<float>(_screenWidth), static_cast<float>(_screenHeight)};
    const CanvasScaler* scaler = canvasScaler();
    _canvasScale = scaler ? scaler->ScaleFor(screen) : 1.0f;
    if (!(_canvasScale > 0)) {
        _canvasScale = 1;
    }
    RectTransform* rt = canvas();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetLocalRotation({});
    rt->SetLocalScale({_canvasScale, _canvasScale, 1});
    rt->SetSizeDelta(screen / _canvasScale);
    rt->SetAnchoredPosition(screen * 0.5f);
}

void Scene::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) {
        _fixedDeltaTime = seconds;
    }
}

void Scene::CollectComponents(std::vector<Component*>& out) const {
    // Raw pointers are safe for the length of one phase: nothing is freed
    // before the end of the frame.
    struct Walk {
        static void Run(const SceneObject* o, std::vector<Component*>& out) {
            if (!o->activeSelf()) {
                return;
            }
            for (const auto& c : o->components()) {
                out.push_back(c.get());
            }
            for (const auto& child : o->children()) {
                Run(child.get(), out);
            }
        }
    };
    for (const auto& root : _roots) {
        Walk::Run(root.get(), out);
    }
}

void Scene::ListTree() {
    struct Walk {
        Scene& scene;
        void Run(const SceneObject* o) {
            for (const auto& c : o->components()) {
                if (c->_type != nullptr && c->_type->hasFrameHooks()) {
                    scene._frameComponents.push_back(c.get());
                }
                if (c->Is<LayoutGroup>()) {
                    scene._layoutGroups.push_back(static_cast<LayoutGroup*>(c.get()));
                }
            }
            for (const auto& child : o->children()) {
                Run(child.get());
            }
        }
    };
    _frameComponents.clear();
    _layoutGroups.clear();
    Walk walk{*this};
    for (const auto& root : _roots) {
        walk.Run(root.get());
    }
    _listedVersion = _treeVersion;
}

const std::vector<Component*>& Scene::FrameComponents() {
    if (_listedVersion != _treeVersion) {
        ListTree();
    }
    return _frameComponents;
}

const std::vector<LayoutGroup*>& Scene::LayoutGroups() {
    if (_listedVersion != _treeVersion) {
        ListTree();
    }
    return _layoutGroups;
}

// A component without a Start, FixedUpdate or Update of its own is left out
// of these phases: it would only be marked started, which nothing else reads.
void Scene::RunStarts() {
    const std::vector<Component*> all = FrameComponents();
    for (Component* c : all) {
        if (!c->_started && c->_enabledNotified && c->isActiveAndEnabled()) {
            c->_started = true;
            Lifecycle::Call(c, &Component::Start, "Start");
        }
    }
}

void Scene::RunFixedSteps() {
    const double fixed = _fixedDeltaTime;
    // Steps fall due on a grid of whole fixed steps; a long frame hands at
    // most maximumDeltaTime to them and drops the rest.
    if (_time - _fixedTime > maximumDeltaTime + fixed) {
        _fixedTime = _time - maximumDeltaTime;
    }
    while (_fixedTime + fixed <= _time + 1e-6) {  // a microsecond of rounding slack
        _fixedTime += fixed;
        ++_fixedStepCount;
        const std::vector<Component*> all = FrameComponents();
        for (Component* c : all) {
            if (c->_started && c->_type->overrides(ComponentType::Hook::FixedUpdate) &&
                c->isActiveAndEnabled()) {
                Lifecycle::Call(c, &Component::FixedUpdate, "FixedUpdate");
            }
        }
    }
}

void Scene::RunUpdates() {
    const std::vector<Component*> all = FrameComponents();
    for (Component* c : all) {
        if (c->_started && c->_type->overrides(ComponentType::Hook::Update) &&
            c->isActiveAndEnabled()) {
            Lifecycle::Call(c, &Component::Update, "Update");
        }
    }
}

void Scene::ProcessDestroyed() {
    while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(_pendingComponents);
        for (const auto& ref : components) {
            if (Component* c = ref.get()) {
                Lifecycle::DestroyNow(c);
            }
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(_pendingObjects);
        for (const auto& ref : objects) {
            if (SceneObject* o = ref.get()) {
                Lifecycle::DestroyNow(o);
            }
        }
    }
}

void Scene::Step(float deltaSeconds) {
    Scene* outer = g_current;
    g_current = this;
    _deltaTime = deltaSeconds > 0 ? deltaSeconds : 0;
    _frameRequested = false;
    _time += _deltaTime;
    ++_frameCount;
    UpdateLayout();
    RunStarts();
    RunFixedSteps();
    _events->Process();
    RunUpdates();
    _routines->ResumeReady();
    ProcessDestroyed();
    UpdateLayout();
    g_current = outer;
}

double Scene::SecondsToNextWake() const {
    if (_frameRequested || _events->hasQueued()) {
        return 0;
    }
    return _routines->SecondsToNextWake();
}

void Scene::Tick(const platform::FrameClock& clock) {
    const double now = clock.Now();
    const double delta = _lastTick < 0 ? 0 : now - _lastTick;
    _lastTick = now;
    Step(static_cast<float>(delta));
}

template <class F>
void Scene::Broadcast(const char* what, F call) {
    std::vector<Component*> all;
    CollectComponents(all);
    std::vector<Ref<Component>> targets(all.begin(), all.end());
    for (const auto& ref : targets) {
        Component* c = ref.get();
        if (c == nullptr || !c->isActiveAndEnabled() || !c->_awoken) {
            continue;
        }
        try {
            call(*c);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("Exception in ") + what + " of " +
                                 c->sceneObject()->Path() + ": " + e.what());
        }
    }
}

void Scene::NotifyFocus(bool hasFocus) {
    Broadcast("OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyPause(bool paused) {
    Broadcast("OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

void Scene::PointerDown(Vector2 p) {
    _events->QueueDown(p);
}
void Scene::PointerMove(Vector2 p) {
    _events->QueueMove(p);
}
void Scene::PointerUp(Vector2 p) {
    _events->QueueUp(p);
}
void Scene::PointerLeave() {
    _events->QueueLeave();
}
void Scene::PointerCancel() {
    _events->QueueCancel();
}
void Scene::PointerScroll(Vector2 notches) {
    _events->QueueScroll(notches);
}
void Scene::KeyDown(Key key, bool repeat) {
    KeyEventData e;
    e.key = key;
    e.repeat = repeat;
    _events->QueueKey(e);
}
void Scene::KeyDown(const KeyEventData& key) {
    _events->QueueKey(key);
}
void Scene::ControllerDown(ControllerButton button) {
    _events->QueueKey(ControllerKey(button));
}
KeyboardFocus& Scene::focus() {
    return _events->focus();
}
const KeyboardFocus& Scene::focus() const {
    return _events->focus();
}
Vector2 Scene::pointerPosition() const {
    return _events->position();
}
bool Scene::pointerCancelled() const {
    return _events->cancelled();
}
bool Scene::pointerPressed() const {
    return _events->pressed();
}

SceneObject* Scene::Raycast(Vector2 p) const {
    const SceneObject* hit = nullptr;
    auto visit = [&](const SceneObject* o, const Inherited& in, const Placement& at) {
        if (!in.blocksRaycasts || (in.clip.enabled && !in.clip.rect.Contains(p))) {
            return;
        }
        for (const auto& c : PartsAfterTransform(o)) {
            if (!c->Is<Graphic>()) {
                continue;
            }
            const auto* g = static_cast<const Graphic*>(c.get());
            if (g->raycastTarget && Lifecycle::ActiveAndEnabledInWalk(g)) {
                // Through the inverse transform, so turned elements are hit
                // where they are drawn.
                const Vector3 local = at.world.Inverse().MultiplyPoint({p.x, p.y, at.world.t.z});
                if (at.rect.Contains({local.x, local.y})) {
                    hit = o;  // later in drawing order is in front
                }
                return;
            }
        }
    };
    TraverseCanvas(_canvas, visit);
    return const_cast<SceneObject*>(hit);
}

DrawList Scene::BuildDrawList() const {
    DrawList out;
    auto visit = [&](const SceneObject* o, const Inherited& in, const Placement& at) {
        if (in.alpha <= 0) {
            return;
        }
        const DrawContext context{at.world, at.rect, in.alpha, in.clip};
        for (const auto& c : PartsAfterTransform(o)) {
            if (c->Is<Graphic>() && Lifecycle::ActiveAndEnabledInWalk(c.get())) {
                static_cast<const Graphic*>(c.get())->Draw(context, out);
            }
        }
    };
    TraverseCanvas(_canvas, visit);
    return out;
}

DrawList Scene::BuildDrawListOf(const SceneObject& object) const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
        chain.push_back(o);
    }
    DrawList out;
    if (chain.back() != _canvas) {
        return out;
    }
    // Down from the canvas as Traverse goes, whatever the active flags say.
    Inherited in;
    Placement at;
    for (auto o = chain.rbegin(); o != chain.rend(); ++o) {
        const RectTransform* rt = (*o)->rectTransform();
        at = Placement{at.world * rt->LocalMatrixWithin(at.rect), rt->RectWithin(at.rect)};
        in = Enter(*o, in, at);
    }
    if (in.alpha <= 0) {
        return out;
    }
    const DrawContext context{at.world, at.rect, in.alpha, in.clip};
    for (const auto& c : PartsAfterTransform(&object)) {
        if (c->Is<Graphic>() && Lifecycle::ActiveAndEnabledInWalk(c.get())) {
            static_cast<const Graphic*>(c.get())->Draw(context, out);
        }
    }
    return out;
}

void Scene::UpdateLayout() {
    SyncCanvas();
    // Tree order puts every group before the groups below it, so a nested
    // group sees the size its parent gave it.
    const std::vector<LayoutGroup*> groups = LayoutGroups();
    for (LayoutGroup* group : groups) {
        if (group->isActiveAndEnabled()) {
            group->ApplyLayout();
        }
    }
}

}  // namespace engine
