// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/core/SceneObject.h"

class StateManager;
struct Services;

// Whether a plain game object is still there to be called.
struct ObjectLife {
    // Set once the object has been disposed: it is still in memory (its view
    // may still be sliding out) but must not be called any more.
    bool retired = false;
};

// A safe handle to a plain game object (a screen controller, a state), or
// to one of the interfaces it implements: empty once the object is
// destroyed or disposed. Popups hold their delegates this way, so that an
// answer given after the owner is gone goes nowhere.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::weak_ptr<const ObjectLife> life, T* target)
        : _life(std::move(life)), _target(target) {}

    T* get() const {
        const auto life = _life.lock();
        return life && !life->retired ? _target : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (p == nullptr) {
            throw engine::MissingReferenceError("dereferenced a disposed or destroyed object");
        }
        return p;
    }

  private:
    std::weak_ptr<const ObjectLife> _life;
    T* _target = nullptr;
};

// Base of the game's plain objects (screen controllers, saved states).
class CustomObject {
  public:
    CustomObject() : _life(std::make_shared<ObjectLife>()) {}
    virtual ~CustomObject() = default;
    CustomObject(const CustomObject&) = delete;
    CustomObject& operator=(const CustomObject&) = delete;

    // A handle to this object seen as T (one of its interfaces).
    template <class T>
    Handle<T> HandleTo(T* as) const {
        return Handle<T>(_life, as);
    }
    bool retired() const { return _life->retired; }

  protected:
    // From now on handles read as empty and NextFrame actions are dropped.
    void Retire() { _life->retired = true; }
    // Whether the object is still there to be called, for an action that
    // runs later.
    std::function<bool()> Alive() const;

  private:
    std::shared_ptr<ObjectLife> _life;
};

// Base of the game's own scene components (popups, views and their parts):
// they reach the running game's services through the object that made
// them (see BindServices).
class CustomComponent : public engine::Component {
  public:
    // The services of the game this component belongs to; null until the
    // component has been bound to one.
    Services* services() const { return _services; }
    void SetServices(Services* services) { _services = services; }
    // The player's state; null while the component is not bound.
    StateManager* state() const;

    // Runs `action` once, in the next frame, on the root object, unless this
    // component has been destroyed by then.
    void NextFrame(std::function<void()> action);

  private:
    Services* _services = nullptr;
};

// Hands `services` to every game component of `object` and its children,
// active or not: what the template store's copies need before they show.
void BindServices(engine::SceneObject* object, Services& services);

// Starts on `host` a routine that waits one frame and then runs `action` if
// `alive` still answers true. Nothing happens without a host.
void RunNextFrame(engine::Component* host, std::function<bool()> alive,
                  std::function<void()> action);
