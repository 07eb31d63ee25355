// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

// The templates of every view, popup and widget, and the star sprites:
// filled once by the content (src/content), read-only for the whole run. A
// slot that the content does not fill yet stays empty and is reported at
// start-up.
class TemplateStore {
  public:
    using Slot = std::unique_ptr<engine::Template>;

    Slot background;
    engine::Sprite platinumStar;
    engine::Sprite goldStar;
    engine::Sprite silverStar;
    engine::Sprite bronzeStar;
    Slot coin;
    Slot modeSelectUI;
    Slot modeUI;
    Slot dailyUI;
    // The entry of the player's own puzzle.
    Slot customUI;
    Slot statsUI;
    Slot boardUI;
    Slot toppingUI;
    Slot popupOverlay;
    Slot clearPopup;
    Slot discardPopup;
    Slot ratingPopup;
    Slot settingPopup;
    Slot tutorialPopup;
    Slot resultPopup;
    Slot topping;
    // The first screen until the mode select screen takes over, and a plain
    // message popup.
    Slot splashUI;
    Slot noticePopup;
    // The settings' page of player comforts.
    Slot comfortsPopup;
    // The settings' list of keys and controller buttons.
    Slot keysPopup;

    TemplateStore() = default;
    ~TemplateStore();
    TemplateStore(const TemplateStore&) = delete;
    TemplateStore& operator=(const TemplateStore&) = delete;

    // Logs "[TemplateStore] Field <name> is null" for every empty slot, in
    // declaration order. Nothing else happens.
    void Validate() const;

    struct SlotInfo {
        const char* name;
        bool filled;
    };
    // Every slot in declaration order.
    std::vector<SlotInfo> Slots() const;
};
