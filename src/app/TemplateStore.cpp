// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TemplateStore.h"

#include "platform/Log.h"

// Reports which content slots are filled. Slots builds a fresh list of names and flags from the
// fields, and Validate walks that list and logs an error for each unfilled one. The list is
// written by hand, so a field added to the class goes unreported until it gets a line there, at
// its place in the declaration order.
TemplateStore::~TemplateStore() = default;

std::vector<TemplateStore::SlotInfo> TemplateStore::Slots() const {
    // Templates count as filled when their pointer is set, star sprites when they are not empty.
    // The flags are a snapshot and do not follow later changes.
    return {
        {"background", background != nullptr},
        {"platinumStar", !platinumStar.empty()},
        {"goldStar", !goldStar.empty()},
        {"silverStar", !silverStar.empty()},
        {"bronzeStar", !bronzeStar.empty()},
        {"coin", coin != nullptr},
        {"modeSelectUI", modeSelectUI != nullptr},
        {"modeUI", modeUI != nullptr},
        {"dailyUI", dailyUI != nullptr},
        {"customUI", customUI != nullptr},
        {"statsUI", statsUI != nullptr},
        {"boardUI", boardUI != nullptr},
        {"toppingUI", toppingUI != nullptr},
        {"popupOverlay", popupOverlay != nullptr},
        {"clearPopup", clearPopup != nullptr},
        {"discardPopup", discardPopup != nullptr},
        {"ratingPopup", ratingPopup != nullptr},
        {"settingPopup", settingPopup != nullptr},
        {"tutorialPopup", tutorialPopup != nullptr},
        {"resultPopup", resultPopup != nullptr},
        {"topping", topping != nullptr},
        {"splashUI", splashUI != nullptr},
        {"noticePopup", noticePopup != nullptr},
        {"comfortsPopup", comfortsPopup != nullptr},
        {"keysPopup", keysPopup != nullptr},
    };
}

void TemplateStore::Validate() const {
    for (const SlotInfo& slot : Slots()) {
        if (!slot.filled) {
            // The std::string comes first because two plain character pointers cannot be joined
            // with +.
            platform::Log::Error(std::string("[TemplateStore] Field ") + slot.name + " is null");
        }
    }
}
