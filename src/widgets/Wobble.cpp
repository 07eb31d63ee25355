// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Wobble.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "widgets/Easing.h"
#include "widgets/WidgetHost.h"

// Turns an element by running one routine at a time on the widget host's component. SetActive
// stops the routine in progress, then starts Loop or Hide, and both move the element through
// Movement, which calls Set once per frame. The angle kept in _t is where the next movement
// starts, so a switch in mid-swing carries on from the angle shown.
void Wobble::SetActive(bool active) {
    if (active == _active) {
        return;
    }
    StopRoutine();
    _active = active;
    // With less motion the element invites the tap standing still.
    if (active && WidgetHost::ReduceMotion()) {
        Set(0);
        return;
    }
    if (engine::Component* host = WidgetHost::RoutineHost()) {
        _routine = host->StartRoutine(active ? Loop(this) : Hide(this));
    }
}

void Wobble::StopRoutine() {
    // Without a usable host the handle is only dropped, with no call to Stop.
    if (_routine && WidgetHost::RoutineHost() != nullptr) {
        _routine.Stop();
    }
    _routine = {};
}

void Wobble::Set(float t) {
    _t = t;
    rectTransform()->SetLocalEulerAngles({0, 0, t});
}

engine::Routine Wobble::Movement(engine::Ref<Wobble> self, float toValue, float duration,
                                 EasingFunction function) {
    if (!self) {
        co_return;
    }
    const double startTime = self->scene()->time();
    const float fromValue = self->_t;
    // The element can go away during any wait, so self is tested again before each use.
    while (self) {
        const float p = static_cast<float>((self->scene()->time() - startTime) / duration);
        if (p >= 1) {
            self->Set(toValue);
            co_return;
        }
        // With linear easing, a swing from 0 to -25 over 0.3 s stands at -12.5 after 0.15 s. The
        // branch above sets the exact target, so a late frame never overshoots.
        self->Set(fromValue + (toValue - fromValue) * function(p));
        co_await engine::WaitFrame{};
    }
}

engine::Routine Wobble::Loop(engine::Ref<Wobble> self) {
    struct Swing {
        float to, duration;
    };
    // The swings add up to 1.05 s. The first and last cover 25 degrees, those between cover 50.
    static constexpr Swing SWINGS[] = {{-ANGLE, 0.3f}, {ANGLE, 0.15f},  {-ANGLE, 0.15f},
                                       {ANGLE, 0.15f}, {-ANGLE, 0.15f}, {0, 0.15f}};
    while (self) {
        for (const Swing& swing : SWINGS) {
            co_await Movement(self, swing.to, swing.duration, Easing::Linear);
        }
        co_await engine::WaitSeconds{1};
    }
}

engine::Routine Wobble::Hide(engine::Ref<Wobble> self) {
    co_await Movement(self, 0, 0.2f, Easing::Linear);
}
