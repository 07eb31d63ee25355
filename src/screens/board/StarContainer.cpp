// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/StarContainer.h"

#include "app/Services.h"
#include "app/TemplateStore.h"
#include "engine/ui/Image.h"

// Builds the row by cloning the template, up to four times, and puts one sprite, picked from the
// whole rating, on the earned clones: Setup(2) gives silver at indexes 0 and 1. Call it once, as
// clones are added and none are taken away.
void StarContainer::Setup(int stars) {
    const engine::Sprite sprite =
        services() != nullptr ? GetStarSprite(services()->store, stars) : engine::Sprite{};
    for (int i = 0; i < 4; ++i) {
        if (i < stars || showEmpty) {
            engine::SceneObject* star =
                engine::Instantiate(starTemplate.get(), sceneObject(), false);
            star->name = "Star " + std::to_string(i);
            if (i < stars) {
                star->GetComponent<engine::Image>()->sprite = sprite;
            }
        }
    }
    // Left active, the template would stand in the row beside its clones.
    starTemplate->SetActive(false);
}

engine::Sprite StarContainer::GetStarSprite(const TemplateStore& store, int star) {
    switch (star) {
        case 1:
            return store.bronzeStar;
        case 2:
            return store.silverStar;
        case 3:
            return store.goldStar;
        // Takes 4 and also 0; with 0 Setup earns no star, so the sprite goes unused.
        default:
            return store.platinumStar;
    }
}
