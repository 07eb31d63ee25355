#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Scene;
class SceneObject;
class RectTransform;
class Component;

// An address unique to each type: lets the scene ask "is this component a
// T" with a comparison instead of a dynamic_cast over every component.
using TypeKey = const void*;
template <class T>
struct TypeKeyHolder {
    static constexpr char key = 0;
};
template <class T>
TypeKey KeyOf() {
    return &TypeKeyHolder<std::remove_cv_t<T>>::key;
}

// What the scene knows about one concrete component type (the T of
// AddComponent<T>): which lifecycle hooks it overrides, so that frames visit
// only the components that have something to do, and which of the base
// classes and interfaces asked about so far it derives from. Each answer is
// found once per type with a dynamic_cast and kept; scene objects are used
// from one thread only, so the answers need no lock.
class ComponentType {
  public:
    enum Hook : uint8_t { kStart = 1, kUpdate = 2, kFixedUpdate = 4 };

    ComponentType(TypeKey key, uint8_t hooks) : _key(key), _hooks(hooks) {}
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    bool overrides(Hook hook) const { return (_hooks & hook) != 0; }
    bool hasFrameHooks() const { return _hooks != 0; }

    // Whether `component`, an instance of this type, is also a U.
    template <class U>
    bool Is(const Component& component) const;

  private:
    TypeKey _key;
    uint8_t _hooks;
    mutable std::vector<std::pair<TypeKey, bool>> _answers;
};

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
//
// References to other scene objects and components are held as Ref<T>
// only, never as raw pointers or references: Instantiate copies a
// component member by member and then points every Ref into the copied
// hierarchy at the matching copy, while a raw pointer would go on pointing
// into the original (a template, or a live view that may be destroyed).
// The engine's own components keep to this, and a test checks their copies.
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

    // Whether this component is a T (its own type, a base class or an
    // interface it implements); cheaper than a dynamic_cast.
    template <class T>
    bool Is() const {
        return _type != nullptr ? _type->Is<T>(*this) : dynamic_cast<const T*>(this) != nullptr;
    }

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

    // The hooks T overrides. A hook that T (or a class between it and
    // Component) declares, or hides where this cannot see it, makes &T::Hook
    // something other than Component's own.
    template <class T>
    static constexpr uint8_t HooksOf() {
        uint8_t hooks = 0;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::Start), void (Component::*)()>;
                      }) {
            hooks |= ComponentType::kStart;
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
                      }) {
            hooks |= ComponentType::kUpdate;
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
                      }) {
            hooks |= ComponentType::kFixedUpdate;
        }
        return hooks;
    }
    template <class T>
    static const ComponentType* TypeOf() {
        static const ComponentType type(KeyOf<T>(), HooksOf<T>());
        return &type;
    }
    // A Component* that is a T as a T*: a static_cast where the language
    // allows it, a cross cast (to an interface) otherwise.
    template <class T>
    static T* CastTo(Component* c) {
        if constexpr (requires(Component * p) { static_cast<T*>(p); }) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    SceneObject* _owner = nullptr;
    Cloner _cloner = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledNotified = false;
    bool _started = false;
    bool _destroying = false;
};

// Destroys one component at the end of the frame (on a template object, at
// once). The RectTransform of an object cannot be removed on its own.
void Destroy(Component* component);

template <class U>
bool ComponentType::Is(const Component& component) const {
    const TypeKey key = KeyOf<U>();
    if (key == _key) {
        return true;
    }
    for (const auto& [asked, answer] : _answers) {
        if (asked == key) {
            return answer;
        }
    }
    const bool answer = dynamic_cast<const U*>(&component) != nullptr;
    _answers.emplace_back(key, answer);
    return answer;
}

}  // namespace engine
