// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/Lifecycle.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "platform/Log.h"

namespace engine {

// Wakes, enables, disables and destroys components as the state of their tree asks. Refresh and
// the object form of DestroyNow gather handles with Collect before calling a hook, because a hook
// may change the tree; a component gone by its turn reads as empty and is skipped. The flags
// _awoken and _enabledNotified record which hooks have run, so a refresh with nothing changed
// calls none, and teardown sends OnDisable and OnDestroy only where they are due.
void Lifecycle::Collect(const SceneObject* root, std::vector<Ref<Component>>& out) {
    for (const auto& c : root->components()) {
        out.emplace_back(c.get());
    }
    for (const auto& child : root->children()) {
        Collect(child.get(), out);
    }
}

void Lifecycle::Call(Component* component, void (Component::*hook)(), const char* hookName) {
    try {
        (component->*hook)();
    } catch (const std::exception& e) {
        const SceneObject* o = component->sceneObject();
        platform::Log::Error(std::string("Exception in ") + hookName + " of " +
                             (o ? o->Path() : "?") + ": " + e.what());
    }
}

void Lifecycle::Update(Component* c) {
    const SceneObject* o = c->sceneObject();
    if (o == nullptr || o->scene() == nullptr) {
        return;  // templates have no lifecycle
    }
    // _enabled is not asked here: a disabled component on an active object still gets Awake, just
    // not OnEnable.
    if (o->activeInHierarchy() && !c->_awoken && !c->_destroying) {
        c->_awoken = true;
        Call(c, &Component::Awake, "Awake");
    }
    // Asked again: Awake may have switched its own object off.
    const bool should = c->_awoken && o->activeInHierarchy() && c->_enabled && !c->_destroying;
    // The flag flips before the hook runs, so a Refresh made from inside OnEnable does not call it
    // again.
    if (should && !c->_enabledNotified) {
        c->_enabledNotified = true;
        Call(c, &Component::OnEnable, "OnEnable");
    } else if (!should && c->_enabledNotified) {
        c->_enabledNotified = false;
        Call(c, &Component::OnDisable, "OnDisable");
    }
}

void Lifecycle::Refresh(SceneObject* root) {
    if (root == nullptr || root->scene() == nullptr) {
        return;
    }
    std::vector<Ref<Component>> all;
    Collect(root, all);
    for (const auto& ref : all) {
        if (Component* c = ref.get()) {
            Update(c);
        }
    }
}

void Lifecycle::Refresh(Component* component) {
    if (component != nullptr) {
        Update(component);
    }
}

void Lifecycle::DestroyNow(SceneObject* object) {
    // A hook may destroy the object itself, so the end of this method reaches it through a handle,
    // which then reads as empty.
    const Ref<SceneObject> self(object);
    Scene* scene = object->scene();
    std::vector<Ref<Component>> all;
    Collect(object, all);
    for (const auto& ref : all) {
        if (Component* c = ref.get()) {
            // From here on Update neither wakes nor enables this component, even if a later hook
            // refreshes it.
            c->_destroying = true;
            if (c->_enabledNotified) {
                c->_enabledNotified = false;
                Call(c, &Component::OnDisable, "OnDisable");
            }
        }
    }
    // A separate pass, so OnDestroy starts only after the whole subtree has been through
    // OnDisable.
    for (const auto& ref : all) {
        if (Component* c = ref.get(); c != nullptr && c->_awoken) {
            c->_awoken = false;
            Call(c, &Component::OnDestroy, "OnDestroy");
        }
    }
    // After the hooks, so that routines they started are stopped too, and before the components
    // are freed.
    if (scene != nullptr) {
        for (const auto& ref : all) {
            if (Component* c = ref.get()) {
                scene->routines().StopHostedBy(c);
            }
        }
    }
    if (SceneObject* o = self.get()) {
        std::unique_ptr<SceneObject> owned = o->Detach();
        owned.reset();
    }
}

void Lifecycle::DestroyNow(Component* c) {
    c->_destroying = true;
    if (c->_enabledNotified) {
        c->_enabledNotified = false;
        Call(c, &Component::OnDisable, "OnDisable");
    }
    if (c->_awoken) {
        c->_awoken = false;
        Call(c, &Component::OnDestroy, "OnDestroy");
    }
    if (Scene* scene = c->scene()) {
        scene->routines().StopHostedBy(c);
    }
    SceneObject* owner = c->sceneObject();
    auto& list = owner->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Held until the return, so the component is destroyed after the list and the tree
            // have been updated.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            owner->TreeChanged();
            return;
        }
    }
}

}  // namespace engine
