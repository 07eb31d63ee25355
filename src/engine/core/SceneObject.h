// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class RectTransform;

// A node of the scene tree: a name, an active flag, an ordered list of
// children and the components attached to it. Every object carries a
// RectTransform (its first component) that places it on the canvas.
//
// Objects are owned by their parent (or by the scene, or by a Template for
// objects outside any scene). Code never deletes them: Destroy() removes an
// object at the end of the frame, and Refs to it then read as empty.
class SceneObject final : public Object {
  public:
    // A new active object under `parent`, or at the top level of the current
    // scene when `parent` is null. Under a template object it is part of that
    // template.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    std::string name;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    RectTransform* rectTransform() const;

    SceneObject* parent() const { return _parent; }
    size_t childCount() const { return _children.size(); }
    SceneObject* GetChild(size_t index) const;
    // Reparents this object (null: the top level of its scene). With
    // worldPositionStays the object keeps its place, rotation and scale on
    // screen; without it keeps its anchors, anchored position, size and
    // local values, so it lays out relative to the new parent. The object
    // becomes the last child.
    void SetParent(SceneObject* parent, bool worldPositionStays);
    int GetSiblingIndex() const;
    // Moves the object among its siblings; an index past the end makes it
    // the last child. Later siblings are drawn in front of earlier ones.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A descendant by relative path of names ("Board/Tiles/Tile 3"), or null.
    SceneObject* Find(std::string_view path) const;
    // The names from the top of the tree down to this object, joined by '/'.
    std::string Path() const;

    // The scene this object lives in; null for template objects.
    Scene* scene() const { return _scene; }
    // Destroy() was called on this object or an ancestor.
    bool isDestroying() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Component::Cloner cloner = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            cloner = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        Attach(std::move(component), cloner, Component::TypeOf<T>());
        return raw;
    }

    // The first component of type T, or null. Components being destroyed
    // are still found until the end of the frame.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->template Is<T>()) {
                return Component::CastTo<T>(c.get());
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (c->template Is<T>()) {
                out.push_back(Component::CastTo<T>(c.get()));
            }
        }
        return out;
    }
    // The first T on this object or its descendants (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : _children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    // Every T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // The first T on this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }

    ~SceneObject() override;

  private:
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            out.push_back(t);
        }
        for (const auto& child : _children) {
            child->CollectInChildren(out, includeInactive);
        }
    }

    friend class Scene;
    friend class Template;
    friend class Lifecycle;
    friend SceneObject* Instantiate(const SceneObject*, SceneObject*, bool);
    friend Component* InstantiateComponent(const Component*, SceneObject*, bool);
    static SceneObject* InstantiateImpl(const SceneObject* original, SceneObject* parent,
                                        bool worldPositionStays, const Component* component,
                                        Component** componentCopy);
    friend void Destroy(SceneObject*);
    friend void Destroy(Component*);

    SceneObject(std::string name, Scene* scene);
    // The list that holds this object among its siblings; null for the root
    // of a template.
    std::vector<std::unique_ptr<SceneObject>>* Siblings() const;
    void Attach(std::unique_ptr<Component> component, Component::Cloner cloner,
                const ComponentType* type);
    // The tree of this object's scene changed shape (objects or components
    // came, went or moved): the scene's lists in tree order are stale.
    void TreeChanged() const;
    std::unique_ptr<SceneObject> Detach();
    void Adopt(std::unique_ptr<SceneObject> child, int index);
    std::unique_ptr<SceneObject> CloneTree(Scene* scene) const;

    Scene* _scene;
    SceneObject* _parent = nullptr;
    bool _activeSelf = true;
    bool _destroying = false;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

// Destroys the object with all its children and components at the end of
// the current frame (template objects at once). Null is ignored; a second
// call does nothing.
void Destroy(SceneObject* object);

// A deep copy of `original` (a template object or a live one) with its
// children, components, active flags and layout. Refs held by the copied
// components that point into the copied hierarchy are pointed at the copies;
// Refs to anything outside keep their target. Event listeners are not
// copied. The copy is parented to `parent` (null: the top level of the
// current scene); with worldPositionStays it keeps the original's place on
// screen, without it its local layout values.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent,
                         bool worldPositionStays = false);

// Instantiates the object of `originalComponent` and answers the copy of
// that component.
Component* InstantiateComponent(const Component* originalComponent, SceneObject* parent,
                                bool worldPositionStays);

template <class T>
T* Instantiate(const T* originalComponent, SceneObject* parent, bool worldPositionStays = false) {
    static_assert(std::is_base_of_v<Component, T>);
    return dynamic_cast<T*>(InstantiateComponent(originalComponent, parent, worldPositionStays));
}

}  // namespace engine
