// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "widgets/EasingFunction.h"
#include "widgets/ValueAnimator.h"

// A colour blend driven by a ValueAnimator on the same object: the
// animator's value 0 shows fromColor, 1 shows toColor.
class ColorAnimator : public engine::Component {
  public:
    engine::Color fromColor;
    engine::Color toColor;

    static ColorAnimator* Create(engine::SceneObject* go, engine::Color startValue);

    engine::Color value() const;
    bool isAnimating() const;

    // Shows `color` at once.
    void SetValue(engine::Color color);
    // Blends from the colour shown now to `target`.
    void Animate(engine::Color target, float duration, float delay = 0,
                 EasingFunction function = {});

  private:
    void Setup(engine::Color startValue);
    void ClearQueue();

    engine::Ref<ValueAnimator> _animator;
};
