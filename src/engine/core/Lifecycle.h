// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The bookkeeping shared by objects, components and the scene: bringing
// components in line with their active state, calling hooks safely, and
// removing destroyed objects.
class Lifecycle {
  public:
    // Runs Awake, OnEnable and OnDisable as the state of every component in
    // the subtree now asks for. Hooks may change the tree; each component is
    // judged by the state at its turn.
    static void Refresh(SceneObject* root);
    static void Refresh(Component* component);

    // Calls a hook; an exception it throws is logged as an error and the
    // frame goes on.
    static void Call(Component* component, void (Component::*hook)(), const char* hookName);

    // Subtree components in tree order, as safe handles.
    static void Collect(const SceneObject* root, std::vector<Ref<Component>>& out);

    // Disables, destroys and frees, now.
    static void DestroyNow(SceneObject* object);
    static void DestroyNow(Component* component);

    // For walks down a scene's tree that never enter inactive or destroyed
    // objects, so that what each object adds is one flag: whether an object
    // reached is itself being destroyed, and whether a component on an
    // object reached is active and enabled.
    static bool DestroyingItself(const SceneObject* object) { return object->_destroying; }
    static bool ActiveAndEnabledInWalk(const Component* component) {
        return component->_enabled && !component->_destroying;
    }

  private:
    static void Update(Component* c);
};

}  // namespace engine
