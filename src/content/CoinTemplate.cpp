// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/CoinTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/board/Currency.h"

// Builds the coin as a single object, a 44-unit sprite with the Currency component beside it, and
// hands the finished template to the caller, who owns it.
std::unique_ptr<engine::Template> content::CoinTemplate() {
    auto t = std::make_unique<engine::Template>("Coin");
    engine::SceneObject* root = t->root();
    root->rectTransform()->SetSizeDelta({44, 44});
    auto* image = root->AddComponent<engine::Image>();
    image->sprite.name = "sprites/coin";
    image->preserveAspect = true;
    // A coin in flight must not catch presses meant for what lies under it.
    image->raycastTarget = false;
    root->AddComponent<Currency>();
    return t;
}
