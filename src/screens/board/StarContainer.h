// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CustomObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

// A row of star pictures for a rating of 0 to 4: the earned stars all show
// the sprite of the rating (bronze, silver, gold, platinum), the others the
// template's empty star when showEmpty is set.
class TemplateStore;

class StarContainer : public CustomComponent {
  public:
    engine::Ref<engine::SceneObject> starTemplate;  // a child of the container
    bool showEmpty = true;

    // Fills the row once; the template is hidden afterwards.
    void Setup(int stars);
    static engine::Sprite GetStarSprite(const TemplateStore& store, int star);
};
