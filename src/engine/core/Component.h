// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Scene;
class SceneObject;
class RectTransform;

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
// PointersIntoOriginal (engine/testing/CopyCheck.h) finds such pointers in
// a copy; the engine's tests run it over every engine component.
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

    // The concrete type of this component; null for one never attached.
    const ComponentType* componentType() const { return _type; }

    // Whether this component is a T (its own type, a base class or an
    // interface it implements); cheaper than a dynamic_cast.
    template <class T>
    bool Is() const {
        return IsA<T>(this);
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

    // The frame hooks T overrides. Where T or a class between it and
    // Component declares the hook, &T::Hook names that class's member, or
    // does not compile here when it is private or protected there; either
    // way it is not Component's own.
    template <class T>
    static constexpr uint8_t HooksOf() {
        uint8_t hooks = 0;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::Start), void (Component::*)()>;
                      }) {
            hooks |= static_cast<uint8_t>(ComponentType::Hook::Start);
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
                      }) {
            hooks |= static_cast<uint8_t>(ComponentType::Hook::Update);
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
                      }) {
            hooks |= static_cast<uint8_t>(ComponentType::Hook::FixedUpdate);
        }
        return hooks;
    }
    template <class T>
    static const ComponentType* TypeOf() {
        static const ComponentType type(KeyOf<T>(), sizeof(T), HooksOf<T>());
        return &type;
    }
    template <class T>
    static bool IsA(const Component* c) {
        return c->_type != nullptr ? c->_type->Is<T>(c) : dynamic_cast<const T*>(c) != nullptr;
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

}  // namespace engine
