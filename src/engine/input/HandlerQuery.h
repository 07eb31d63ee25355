// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Whether the object has an active and enabled component of interface I.
template <class I>
bool Handles(const SceneObject* o) {
    for (const auto& c : o->components()) {
        if (c->Is<I>() && c->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Whether presses and clicks reach the object: no group around it, up to
// one that ignores its parents, says otherwise.
inline bool Interactable(const SceneObject* o) {
    for (; o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>()) {
            if (!group->interactable) {
                return false;
            }
            if (group->ignoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace engine
