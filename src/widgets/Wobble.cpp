#include "widgets/Wobble.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "widgets/Easing.h"
#include "widgets/WidgetHost.h"

void Wobble::SetActive(bool active) {
    if (active == _active) {
        return;
    }
    StopRoutine();
    _active = active;
    if (engine::Component* host = WidgetHost::RoutineHost()) {
        _routine = host->StartRoutine(active ? Loop(this, _generation) : Hide(this, _generation));
    }
}

void Wobble::StopRoutine() {
    ++_generation;
    if (_routine && WidgetHost::RoutineHost() != nullptr) {
        _routine.Stop();
    }
    _routine = {};
}

void Wobble::Set(float t) {
    _t = t;
    rectTransform()->SetLocalEulerAngles({0, 0, t});
}

engine::Routine Wobble::Movement(engine::Ref<Wobble> self, int generation, float toValue,
                                 float duration, EasingFunction function) {
    if (!Current(self, generation)) {
        co_return;
    }
    const double startTime = self->scene()->time();
    const float fromValue = self->_t;
    while (Current(self, generation)) {
        const float p = static_cast<float>((self->scene()->time() - startTime) / duration);
        if (p >= 1) {
            self->Set(toValue);
            co_return;
        }
        self->Set(fromValue + (toValue - fromValue) * function(p));
        co_await engine::WaitFrame{};
    }
}

engine::Routine Wobble::Loop(engine::Ref<Wobble> self, int generation) {
    struct Swing {
        float to, duration;
    };
    static constexpr Swing SWINGS[] = {{-ANGLE, 0.3f}, {ANGLE, 0.15f},  {-ANGLE, 0.15f},
                                       {ANGLE, 0.15f}, {-ANGLE, 0.15f}, {0, 0.15f}};
    while (Current(self, generation)) {
        for (const Swing& swing : SWINGS) {
            co_await Movement(self, generation, swing.to, swing.duration, Easing::Linear);
        }
        co_await engine::WaitSeconds{1};
    }
}

engine::Routine Wobble::Hide(engine::Ref<Wobble> self, int generation) {
    co_await Movement(self, generation, 0, 0.2f, Easing::Linear);
}
