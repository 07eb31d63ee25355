// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The coin balance at the top of the home and toppings screens: a pill
// with the amount and a coin, kept where earned coins fly to
// (the game's coin target), so that they land on its coin.
class CoinBalance {
  public:
    // The pill, anchored at its view's centre, and the coin inside it.
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> icon;
    engine::Ref<engine::Text> text;

    // Moves the pill so that the coin sits on `coinTarget`, as `view`
    // stands at rest: a screen's slide moves the view and the pill with it.
    // Nothing without a target.
    void Place(const engine::RectTransform& view, const engine::RectTransform* coinTarget);
    // Shows `coins`; the text is written again only when the amount changes.
    void Show(int64_t coins);

    // The amount shown, -1 before the first.
    int64_t shown() const { return _shown; }

  private:
    int64_t _shown = -1;
};
