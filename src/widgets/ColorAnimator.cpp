// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ColorAnimator.h"

// Mixes two colours by the animator's value, which goes back to 0 whenever the colours are set, so
// fromColor shows until a queued run moves the value towards 1.
ColorAnimator* ColorAnimator::Create(engine::SceneObject* go, engine::Color startValue) {
    ColorAnimator* animator = go->AddComponent<ColorAnimator>();
    animator->Setup(startValue);
    return animator;
}

void ColorAnimator::Setup(engine::Color startValue) {
    _animator = ValueAnimator::Create(sceneObject(), 0);
    fromColor = toColor = startValue;
    ClearQueue();
}

engine::Color ColorAnimator::value() const {
    // Without an animator the weight is 0 and fromColor shows.
    const float a = _animator ? _animator->value : 0.0f;
    return toColor * a + fromColor * (1 - a);
}

bool ColorAnimator::isAnimating() const {
    return _animator && _animator->isAnimating;
}

void ColorAnimator::SetValue(engine::Color color) {
    fromColor = toColor = color;
    ClearQueue();
}

void ColorAnimator::Animate(engine::Color target, float duration, float delay,
                            EasingFunction function) {
    // Must be read before the colours and the animator change, as value() depends on them.
    // Interrupted halfway from black to white, the new blend starts at mid grey without a jump.
    const engine::Color shown = value();
    toColor = target;
    fromColor = shown;
    ClearQueue();
    if (_animator) {
        _animator->QueueAnimation(1, duration, delay, std::move(function));
    }
}

void ColorAnimator::ClearQueue() {
    if (_animator) {
        _animator->ClearQueue();
        _animator->SetValue(0);
    }
}
