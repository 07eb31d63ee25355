#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/EasingFunction.h"
#include "ui/ValueAnimator.h"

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
