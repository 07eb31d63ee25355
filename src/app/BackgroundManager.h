// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "app/Background.h"
#include "app/BackgroundView.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "widgets/ValueAnimator.h"

class TemplateStore;

// Owns the backgrounds behind every screen and the 0.7 s fade from one to
// the next. Created once at start-up, on the root object, over the canvas;
// `largeDisplay` tells which of a background's two pictures fits. Main
// advances it every frame.
class BackgroundManager {
  public:
    BackgroundManager(engine::SceneObject* root, engine::Ref<engine::RectTransform> canvas,
                      const TemplateStore& store, std::function<bool()> largeDisplay);
    ~BackgroundManager();
    BackgroundManager(const BackgroundManager&) = delete;
    BackgroundManager& operator=(const BackgroundManager&) = delete;

    // Creates a background view behind everything and fades it in over the
    // current one; the first is opaque at once. With no background, the
    // template's own pictures show.
    void ShowScreen(const Background* background);
    void SetCurrentPosition(float val);
    void Update();

    // A fade from one background to the next runs or has just ended.
    bool fading() const {
        return static_cast<bool>(_oldScreenRect) || (_animator && _animator->isAnimating);
    }
    BackgroundView* currentBackground() const { return _currentBackground.get(); }
    BackgroundView* oldBackground() const { return _oldBackground.get(); }

  private:
    engine::Ref<engine::RectTransform> _canvas;
    const TemplateStore& _store;
    std::function<bool()> _largeDisplay;
    engine::Ref<BackgroundView> _currentBackground;
    engine::Ref<BackgroundView> _oldBackground;
    engine::Ref<engine::RectTransform> _currentScreenRect;
    engine::Ref<engine::RectTransform> _oldScreenRect;
    engine::Ref<ValueAnimator> _animator;
};
