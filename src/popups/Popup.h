#pragma once

#include <any>
#include <functional>

#include "app/BackTarget.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "widgets/PressButton.h"
#include "widgets/ValueAnimator.h"

class PopupOverlay;

// Base of every modal dialog: made from a template, it rises from below the
// screen over its own dimming overlay (0.5 s, a slight overshoot), stays
// until one of its buttons hides it, then slides down while the overlay
// fades, and destroys itself.
//
// A concrete popup implements Initialize (wire the buttons, fill the texts)
// and UpdateView (every frame; usually empty). Buttons wired with OnClick
// do nothing once the popup is hiding.
class Popup : public BackTarget {
  public:
    // The one way to open a popup: the overlay and the popup are made now,
    // in front of everything under the UI container, and the show routine
    // on the root object fades the overlay out once the popup hides.
    static void Show(const engine::Template* popupTemplate, std::any data = {});

    // 1: where the template placed it; 0: a whole screen height lower.
    void SetPosition(float val);
    // Slides out from wherever it is and marks the popup dead.
    void Hide();
    bool Dead() const { return _dead; }

    virtual void Initialize(std::any data) = 0;
    virtual void UpdateView() = 0;

    // The close or cancel button that the back gesture presses; empty for a
    // popup that must be answered.
    engine::Ref<PressButton> backButton;

    // Rising or sliding out.
    bool moving() const { return _appearanceAnimator && _appearanceAnimator->isAnimating; }
    bool closing() const override { return _dead; }
    void OnBack() override;

  protected:
    // Listens to a button for as long as this popup lives; the handler is
    // skipped once the popup is hiding.
    void OnClick(PressButton* button, std::function<void()> handler);
    void Update() override;

  private:
    static Popup* ShowPopup(const engine::Template* popupTemplate, std::any data);
    static engine::Routine ShowRoutine(engine::Ref<Popup> popup, engine::Ref<PopupOverlay> overlay);
    void Setup(std::any data);

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<ValueAnimator> _appearanceAnimator;
    bool _dead = false;
};
