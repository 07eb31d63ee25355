// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "widgets/EasingFunction.h"
#include "widgets/ValueAnimatorStep.h"

// Moves one float through a queue of eased steps. Owners queue steps and,
// once per frame, read `value` and `isAnimating` and apply the value to
// whatever they move. An animator with nothing queued switches itself off
// so that idle ones cost nothing.
class ValueAnimator : public engine::Component {
  public:
    // True while a step is queued, and for one frame after SetValue.
    bool isAnimating = false;
    float value = 0;

    // Adds an animator to `obj` holding `value`. Its queue is empty and the
    // start of the next interpolation is 0 (not `value`) until SetValue or
    // ClearQueue says otherwise.
    static ValueAnimator* Create(engine::SceneObject* obj, float value = 0);

    ValueAnimator() = default;
    ValueAnimator(const ValueAnimator& o);

    // Sets `value` only.
    void Setup(float newValue) { value = newValue; }
    // Jumps to `newValue` and drops the queue.
    void SetValue(float newValue);
    // Appends a step, and restarts the clock of the head step.
    void QueueAnimation(float targetValue, float timeToGetThere, float delay = 0,
                        EasingFunction function = {});
    // The time to go from `start` to `target` at `speed` units per second
    // (1 s when speed is 0), at most maxTimeToGetThere (no limit, in effect
    // 10000 s, when that is 0).
    static float GetDurationForSpeed(float start, float target, float speed,
                                     float maxTimeToGetThere);
    // Queues a step whose duration follows from the distance between the
    // current value and `target`.
    void QueueAnimationWithSpeed(float target, float speed, float delay = 0,
                                 float maxTimeToGetThere = 0, EasingFunction function = {});
    // Drops the queue; a step queued next starts from the current value.
    void ClearQueue();
    // Jumps to the target of the last queued step and drops the queue.
    void Finish();

  protected:
    void Update() override;

  private:
    ValueAnimatorStep* LastStep() const;

    float lastValue = 0;
    std::unique_ptr<ValueAnimatorStep> nextStep;
    double timeStart = 0;
};
