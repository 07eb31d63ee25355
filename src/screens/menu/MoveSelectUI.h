// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/PanScreenView.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/menu/CoinBalance.h"
#include "widgets/PressButton.h"
#include "widgets/ValueAnimator.h"

// The home screen's view: the logo, the five difficulty buttons with the
// coins a win pays, the customise and setting buttons, and the coin
// balance. Its content starts invisible; Reveal shows it, at once or with
// the entrance (a one second pause, then the logo glides up into place
// while everything fades in).
class MoveSelectUI : public PanScreenView {
  public:
    engine::Ref<engine::RectTransform> logo;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<PressButton> settingButton;
    engine::Ref<PressButton> easyButton;
    engine::Ref<PressButton> mediumButton;
    engine::Ref<PressButton> hardButton;
    engine::Ref<PressButton> veryHardButton;
    engine::Ref<PressButton> expertButton;
    engine::Ref<PressButton> customizeButton;
    // The day's pizza and its calendar.
    engine::Ref<PressButton> dailyButton;
    // The entry of the player's own puzzle.
    engine::Ref<PressButton> ownPuzzleButton;
    // The player's statistics, beside the settings.
    engine::Ref<PressButton> statsButton;
    engine::Ref<engine::Text> easyCoinText;
    engine::Ref<engine::Text> mediumCoinText;
    engine::Ref<engine::Text> hardCoinText;
    engine::Ref<engine::Text> veryHardCoinText;
    engine::Ref<engine::Text> expertCoinText;

    // The player's balance, as the store holds it.
    CoinBalance coinBalance;

    void OnCreate() override;
    void Reveal(bool animated);
    void SetValue(float value);

    // The entrance progress, 0 hidden to 1 shown.
    float value() const { return _animator ? _animator->value : 0; }
    // Where the template placed the logo, at the end of the entrance.
    float baseLogoY() const { return _baseLogoY; }
    bool revealing() const { return _animator && _animator->isAnimating; }

  protected:
    void Update() override;

  private:
    void ShowBalance();

    engine::Ref<ValueAnimator> _animator;
    float _baseLogoY = 0;
};
