#pragma once

#include "app/PanScreenView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "widgets/ValueAnimator.h"

// Owns the screen views and the sideways slide between them: the new view
// enters from `nextDirection` while the old one leaves the other way, in
// 0.4 s with a slight overshoot. Created once at start-up; Main advances it
// every frame.
class PanScreenViewManager {
  public:
    static PanScreenViewManager* manager;
    // The side the next view enters from; each screen controller sets it
    // before ShowScreen.
    static engine::Vector2 nextDirection;

    PanScreenViewManager();
    ~PanScreenViewManager();
    PanScreenViewManager(const PanScreenViewManager&) = delete;
    PanScreenViewManager& operator=(const PanScreenViewManager&) = delete;

    // Creates the view from `viewTemplate` under the UI container and starts
    // the slide; the first view is placed at rest at once. Null (with an
    // error) for a template without a PanScreenView.
    PanScreenView* ShowScreen(const engine::Template* viewTemplate);
    void SetCurrentPosition(float val);
    // A direction scaled to the current view's size plus 100 units.
    engine::Vector2 Correct(engine::Vector2 direction) const;
    void Update();

    PanScreenView* currentScreen() const { return _currentScreen.get(); }
    PanScreenView* oldScreen() const { return _oldScreen.get(); }
    bool appearing() const { return _appearing; }
    // A slide runs or has just ended and not been tidied up yet.
    bool sliding() const;

  private:
    engine::Ref<PanScreenView> _currentScreen;
    engine::Ref<PanScreenView> _oldScreen;
    engine::Ref<engine::RectTransform> _currentScreenRect;
    engine::Ref<engine::RectTransform> _oldScreenRect;
    engine::Ref<ValueAnimator> _animator;
    engine::Vector2 _direction;
    bool _appearing = false;
};
