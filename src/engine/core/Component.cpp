// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace engine {

// Ties a component to its owner, its scene and the lifecycle. Owner and scene may both be null, as
// on a template, so the queries answer null or false and StartRoutine logs and returns an empty
// handle. Destroy acts at once outside a scene; inside one it only marks the component and queues
// it there.
Component::~Component() = default;

RectTransform* Component::rectTransform() const {
    return _owner ? _owner->rectTransform() : nullptr;
}

Scene* Component::scene() const {
    return _owner ? _owner->scene() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Set before Refresh, which is given only the component and not the new value.
    _enabled = enabled;
    Lifecycle::Refresh(this);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroying && _owner != nullptr && _owner->scene() != nullptr &&
           _owner->activeInHierarchy() && !_owner->isDestroying();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene* s = scene();
    if (s == nullptr) {
        platform::Log::Error("A routine cannot run on a template object");
        return {};
    }
    return s->routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    routine.Stop();
}

void Component::StopAllRoutines() {
    if (Scene* s = scene()) {
        s->routines().StopHostedBy(this);
    }
}

void Destroy(Component* component) {
    if (component == nullptr || component->_destroying) {
        return;
    }
    SceneObject* owner = component->sceneObject();
    if (owner == nullptr || component == owner->rectTransform()) {
        platform::Log::Error("Destroy: the RectTransform of an object goes only with its object");
        return;
    }
    if (owner->scene() == nullptr) {
        Lifecycle::DestroyNow(component);
        return;
    }
    // From here isActiveAndEnabled answers false although the object still exists, and a second
    // Destroy returns early, so the component is queued only once.
    component->_destroying = true;
    owner->scene()->_pendingComponents.emplace_back(component);
}

}  // namespace engine
