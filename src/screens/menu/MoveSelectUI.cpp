// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/MoveSelectUI.h"

#include "app/Services.h"
#include "state/StateManager.h"
#include "widgets/Easing.h"

namespace {

// The entrance: invisible for a second, then 0.4 s to full.
constexpr float REVEAL_DELAY = 1.0f;
constexpr float REVEAL_DURATION = 0.4f;

}  // namespace

void MoveSelectUI::OnCreate() {
    _animator = ValueAnimator::Create(sceneObject(), 0);
    // Taken before SetValue(0) moves the logo to height 0; read afterwards, the template's resting
    // place would be lost.
    _baseLogoY = logo ? logo->anchoredPosition().y : 0;
    SetValue(0);
    coinBalance.Place(*rectTransform(),
                      services() != nullptr ? services()->coinTarget.get() : nullptr);
    ShowBalance();
}

void MoveSelectUI::Reveal(bool animated) {
    if (!_animator) {
        return;
    }
    if (!animated) {
        // Both calls are needed: Update copies the animator's value only while it is animating, so
        // setting the animator alone would not reach the logo and the group.
        _animator->SetValue(1);
        SetValue(1);
        return;
    }
    _animator->QueueAnimation(1, REVEAL_DURATION, REVEAL_DELAY, Easing::Over);
}

void MoveSelectUI::SetValue(float value) {
    if (logo) {
        // The height scales with progress: a resting height of 200 gives 100 at value 0.5. The
        // horizontal position is set to 0 whatever the template had.
        logo->SetAnchoredPosition({0, _baseLogoY * value});
    }
    if (group) {
        group->alpha = value;
    }
}

void MoveSelectUI::Update() {
    if (_animator && _animator->isAnimating) {
        SetValue(_animator->value);
    }
    // Repeated each frame, so a changed target or coin total shows without any notification.
    coinBalance.Place(*rectTransform(),
                      services() != nullptr ? services()->coinTarget.get() : nullptr);
    ShowBalance();
}

void MoveSelectUI::ShowBalance() {
    if (state() == nullptr || state()->coin == nullptr) {
        return;
    }
    coinBalance.Show(state()->coin->GetCoins());
}
