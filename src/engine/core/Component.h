#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Scene;
class SceneObject;
class RectTransform;
void Destroy(Component* component);

// Base of every behaviour attached to a scene object. The scene calls the
// lifecycle hooks in tree order (objects depth first, components in the
// order they were added):
//   Awake       once, when the object is first active in the hierarchy
//   OnEnable    each time the component becomes active and enabled
//   Start       once, before the first Update (or FixedUpdate) after it
//               became active and enabled
//   FixedUpdate once per fixed step (50 Hz by default) while active
//   Update      once per frame while active
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   when it is destroyed, if Awake ever ran
// and, when the backend reports them, the application's focus, pause and
// quit (see Scene::NotifyFocus and its siblings).
// Objects that are not part of a scene (templates) get no calls at all.
class Component : public Object {
  public:
    Component() = default;
    // A copy (made by Instantiate) keeps the settings and the enabled flag
    // but none of the lifecycle state of the original.
    Component(const Component& o) : Object(o), _enabled(o._enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject* sceneObject() const { return _owner; }
    RectTransform* rectTransform() const;
    Scene* scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy of a scene and
    // not being destroyed.
    bool isActiveAndEnabled() const;

    // Starts a routine hosted by this component: it runs at once up to its
    // first wait, and ends when it returns, when it is stopped or when this
    // component is destroyed or its object deactivated. Starting on an
    // inactive host logs an error and answers an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The program gained (true) or lost (false) the input focus; went to
    // the background (true) or came back (false); is about to quit. Sent to
    // every active and enabled component, in tree order.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class SceneObject;
    friend class Scene;
    friend class Lifecycle;
    friend void Destroy(Component*);
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    SceneObject* _owner = nullptr;
    Cloner _cloner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledNotified = false;
    bool _started = false;
    bool _destroying = false;
};

}  // namespace engine
