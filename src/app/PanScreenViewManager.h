// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

#include "app/PanScreenView.h"
#include "app/ViewPreparer.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "widgets/ValueAnimator.h"

// Owns the screen views and the sideways slide between them: the new view
// enters from `nextDirection` while the old one leaves the other way, in
// 0.4 s with a slight overshoot; with less motion, the new view fades in
// over the old one instead. Created once at start-up, on the root
// object, over the UI container; Main advances it every frame.
struct Services;

class PanScreenViewManager {
  public:
    // Frames after a slide has come to rest before the new view takes taps:
    // a tap aimed at the old screen must not land on the new one.
    static constexpr int SETTLE_FRAMES = 3;

    // The side the next view enters from; ShowScreen takes it from its
    // caller.
    engine::Vector2 nextDirection{0, -1};

    PanScreenViewManager(engine::SceneObject* root, engine::Ref<engine::RectTransform> uiContainer);
    ~PanScreenViewManager();
    PanScreenViewManager(const PanScreenViewManager&) = delete;
    // The services every view is bound to before it hears OnCreate; set
    // once they are all up.
    void Attach(Services& services) { _services = &services; }
    PanScreenViewManager& operator=(const PanScreenViewManager&) = delete;

    // Creates the view from `viewTemplate` under the UI container and starts
    // the slide, the view entering from `direction`; the first view is
    // placed at rest at once. Null (with an error) for a template without a
    // PanScreenView.
    PanScreenView* ShowScreen(const engine::Template* viewTemplate, engine::Vector2 direction);
    // A screen of `viewTemplate` is sure to be shown soon (the next
    // ShowScreen): what its first frames need is made ahead, a little each
    // frame from now on (see ViewPreparer), the view filled by `fill` as
    // its controller will fill it.
    void Prepare(const engine::Template* viewTemplate, const ViewPreparer::Fill& fill = {});
    bool preparing() const { return _preparer.preparing(); }
    void SetCurrentPosition(float val);
    // A direction scaled to the current view's size plus 100 units.
    engine::Vector2 Correct(engine::Vector2 direction) const;
    void Update();
    // Where views are made from now on: the large-display column once the
    // window has become large.
    void SetContainer(engine::Ref<engine::RectTransform> uiContainer) {
        _uiContainer = std::move(uiContainer);
    }

    PanScreenView* currentScreen() const { return _currentScreen.get(); }
    PanScreenView* oldScreen() const { return _oldScreen.get(); }
    bool appearing() const { return _appearing; }
    // A slide runs or has just ended and not been tidied up yet.
    bool sliding() const;
    // A screen change is under way: its slide or the few frames after it.
    // The new view takes no presses or clicks meanwhile (drags still
    // arrive).
    bool changing() const { return sliding() || _settleFrames > 0; }

  private:
    Services* _services = nullptr;
    engine::Ref<engine::RectTransform> _uiContainer;
    engine::Ref<PanScreenView> _currentScreen;
    engine::Ref<PanScreenView> _oldScreen;
    engine::Ref<engine::RectTransform> _currentScreenRect;
    engine::Ref<engine::RectTransform> _oldScreenRect;
    engine::Ref<ValueAnimator> _animator;
    engine::Vector2 _direction;
    bool _appearing = false;
    // The change under way fades rather than slides (less motion).
    bool _fading = false;
    int _settleFrames = 0;
    ViewPreparer _preparer;
};
