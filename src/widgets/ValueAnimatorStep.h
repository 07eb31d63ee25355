// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "widgets/EasingFunction.h"

// One queued step of a ValueAnimator: move to `value` in `time` seconds
// after waiting `delay` seconds, along `function` (empty: the default
// easing). The queue is a singly linked list owned by the animator.
class ValueAnimatorStep {
  public:
    float value = 0;
    float time = 0;
    float delay = 0;
    EasingFunction function;
    std::unique_ptr<ValueAnimatorStep> next;

    ValueAnimatorStep() = default;
    ValueAnimatorStep(float value_, float time_, float delay_, EasingFunction function_)
        : value(value_), time(time_), delay(delay_), function(std::move(function_)) {}
};
