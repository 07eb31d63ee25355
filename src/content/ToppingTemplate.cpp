// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ToppingTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

std::unique_ptr<engine::Template> content::ToppingTemplate() {
    auto t = std::make_unique<engine::Template>("Topping");
    engine::SceneObject* root = t->root();
    root->rectTransform()->SetSizeDelta({30, 30});
    auto* image = root->AddComponent<engine::Image>();
    image->preserveAspect = true;
    // Pieces never take the pointer: the tray under them does.
    image->raycastTarget = false;
    return t;
}
