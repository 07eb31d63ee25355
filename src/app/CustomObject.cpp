// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CustomObject.h"

#include "app/Services.h"
#include "engine/core/Routine.h"

namespace {

// Both functions are taken by value: the coroutine outlives the call that started it, and
// references would dangle after the wait.
engine::Routine NextFrameRoutine(std::function<bool()> alive, std::function<void()> action) {
    co_await engine::WaitFrame{};
    if (alive()) {
        action();
    }
}

}  // namespace

void RunNextFrame(engine::Component* host, std::function<bool()> alive,
                  std::function<void()> action) {
    // An inactive or disabled host drops the action too, without a report.
    if (host != nullptr && host->isActiveAndEnabled()) {
        host->StartRoutine(NextFrameRoutine(std::move(alive), std::move(action)));
    }
}

std::function<bool()> CustomObject::Alive() const {
    // Captures the weak life and not `this`, so the answer can still be asked for, and is false,
    // after the object is destroyed.
    std::weak_ptr<const ObjectLife> life = _life;
    return [life] {
        const auto l = life.lock();
        return l && !l->retired;
    };
}

StateManager* CustomComponent::state() const {
    return _services != nullptr ? &_services->state : nullptr;
}

void CustomComponent::NextFrame(std::function<void()> action) {
    // The routine runs on the services' host, so this component may itself be inactive. While
    // unbound, the action is dropped.
    engine::Ref<CustomComponent> self(this);
    RunNextFrame(
        _services != nullptr ? _services->RoutineHost() : nullptr,
        [self] { return static_cast<bool>(self); }, std::move(action));
}

void BindServices(engine::SceneObject* object, Services& services) {
    if (object == nullptr) {
        return;
    }
    for (CustomComponent* component : object->GetComponentsInChildren<CustomComponent>(true)) {
        component->SetServices(&services);
    }
}
