// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ValueAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"

namespace {

constexpr float PI = 3.1415927f;

// Seconds since the scene started, in double precision: a float clock
// advances in steps of a quarter of a millisecond after a day of play,
// which a 0.1 s animation would show.
double Now() {
    const engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->time() : 0;
}

}  // namespace

ValueAnimator::ValueAnimator(const ValueAnimator& o)
    : engine::Component(o),
      isAnimating(o.isAnimating),
      value(o.value),
      lastValue(o.lastValue),
      timeStart(o.timeStart) {
    // The copy gets its own queue with the same steps.
    std::unique_ptr<ValueAnimatorStep>* tail = &nextStep;
    // tail points at the link to fill, first nextStep and then each new step's next, which keeps
    // the order. With timeStart copied too, the copy carries on at the same point of the head
    // step.
    for (const ValueAnimatorStep* s = o.nextStep.get(); s != nullptr; s = s->next.get()) {
        *tail = std::make_unique<ValueAnimatorStep>(s->value, s->time, s->delay, s->function);
        tail = &(*tail)->next;
    }
}

ValueAnimator* ValueAnimator::Create(engine::SceneObject* obj, float value) {
    ValueAnimator* animator = obj->AddComponent<ValueAnimator>();
    animator->value = value;
    return animator;
}

void ValueAnimator::SetValue(float newValue) {
    SetEnabled(true);
    isAnimating = true;
    value = lastValue = newValue;
    nextStep.reset();
}

ValueAnimatorStep* ValueAnimator::LastStep() const {
    ValueAnimatorStep* s = nextStep.get();
    while (s != nullptr && s->next) {
        s = s->next.get();
    }
    return s;
}

void ValueAnimator::QueueAnimation(float targetValue, float timeToGetThere, float delay,
                                   EasingFunction function) {
    // Update disables the component when idle, so without this the new step would never run.
    SetEnabled(true);
    isAnimating = true;
    auto step = std::make_unique<ValueAnimatorStep>(targetValue, timeToGetThere, delay,
                                                    std::move(function));
    if (ValueAnimatorStep* last = LastStep()) {
        last->next = std::move(step);
    } else {
        nextStep = std::move(step);
    }
    timeStart = Now();
}

float ValueAnimator::GetDurationForSpeed(float start, float target, float speed,
                                         float maxTimeToGetThere) {
    // From 20 to 80 at speed 120 this gives 0.5 s; a maxTimeToGetThere of 0.2 cuts it to 0.2 s.
    const float bySpeed = speed == 0 ? 1.0f : std::fabs(target - start) / speed;
    const float limit = maxTimeToGetThere == 0 ? 10000.0f : maxTimeToGetThere;
    return std::min(bySpeed, limit);
}

void ValueAnimator::QueueAnimationWithSpeed(float target, float speed, float delay,
                                            float maxTimeToGetThere, EasingFunction function) {
    SetEnabled(true);
    isAnimating = true;
    QueueAnimation(target, GetDurationForSpeed(value, target, speed, maxTimeToGetThere), delay,
                   std::move(function));
}

void ValueAnimator::ClearQueue() {
    // Cleared half way from 0 to 10, lastValue becomes 5.
    lastValue = value;
    nextStep.reset();
}

void ValueAnimator::Finish() {
    if (const ValueAnimatorStep* last = LastStep()) {
        value = last->value;
        nextStep.reset();
    }
}

void ValueAnimator::Update() {
    if (!nextStep) {
        isAnimating = false;
        SetEnabled(false);
        return;
    }
    const double now = Now();
    const float elapsed = static_cast<float>(now - timeStart);
    ValueAnimatorStep& step = *nextStep;
    if (elapsed > step.delay) {
        const float p = (elapsed - step.delay) / step.time;
        if (p > 1) {
            // Every step lands on its exact target; what is left of this
            // frame is not carried into the next step.
            value = lastValue = step.value;
            nextStep = std::move(step.next);
            timeStart = now;
        } else {
            const float f = step.function ? step.function(p) : (1 - std::cos(p * PI)) * 0.5f;
            value = lastValue + (step.value - lastValue) * f;
        }
    }
    isAnimating = true;
    // A step's delay changes nothing on screen, yet its end must come on
    // time: no rest for the loop until the animation is over.
    if (engine::Scene* scene = engine::Scene::Current()) {
        scene->RequestFrame();
    }
}
