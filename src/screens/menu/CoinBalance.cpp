// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/CoinBalance.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "toppings/TextUtility.h"

void CoinBalance::Place(const engine::RectTransform& view,
                        const engine::RectTransform* coinTarget) {
    engine::SceneObject* parent = view.sceneObject()->parent();
    if (!rect || !icon || coinTarget == nullptr || parent == nullptr) {
        return;
    }
    // The target in the view's own space at rest: the slide's offset is
    // taken out.
    const engine::Vector3 world = coinTarget->position();
    const engine::Vector3 inParent = parent->rectTransform()->worldToLocal().MultiplyPoint(world);
    const engine::Vector3 viewAt = view.localPosition();
    const engine::Vector2 slide = view.anchoredPosition();
    const engine::Vector2 target{inParent.x - (viewAt.x - slide.x),
                                 inParent.y - (viewAt.y - slide.y)};
    // The pill is anchored at the view's centre, the coin inside it.
    const engine::Vector2 iconOffset = icon->anchoredPosition();
    const engine::Vector2 anchorShift{view.rect().width * (rect->anchorMin().x - 0.5f),
                                      view.rect().height * (rect->anchorMin().y - 0.5f)};
    rect->SetAnchoredPosition(
        {target.x - iconOffset.x - anchorShift.x, target.y - iconOffset.y - anchorShift.y});
}

void CoinBalance::Show(int64_t coins) {
    if (!text || coins == _shown) {
        return;
    }
    _shown = coins;
    // A balance beyond 32 bits shows the nearest limit instead of wrapping, while _shown keeps the
    // full amount.
    text->text = TextUtility::CoinText(static_cast<int32_t>(std::clamp<int64_t>(
        coins, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}
