// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "widgets/ValueAnimator.h"

// The dimming layer behind each popup: it fades to 0.6 opacity in 0.2 s
// and, while shown, swallows every touch meant for what lies behind it.
// Hiding lets touches through at once, fades out, then destroys itself.
struct Services;

class PopupOverlay : public engine::Component {
  public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Makes a new overlay in front of everything under the UI container and
    // fades it in. Null without a template.
    static PopupOverlay* Show(const Services& services);
    void Hide() { HideOverlay(); }
    bool Dead() const { return _dead; }

  protected:
    void Update() override;

  private:
    void ShowOverlay();
    void HideOverlay();

    engine::Ref<ValueAnimator> _animator;
    bool _dead = false;
};
