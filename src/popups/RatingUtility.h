// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "platform/LinkOpener.h"

// Takes the player to the page where the game can be rated: its page in the
// desktop's software centre, or the game's web page where nothing on the
// machine takes software-centre links.
class RatingUtility {
  public:
    RatingUtility() = delete;

    // Answers whether a page was handed to the desktop; false when neither
    // could be opened. `opened` hears later, on the main thread, whether
    // the desktop's opener reported that it opened the page: only then does
    // it count as a rating.
    static bool RequestStoreReview(platform::LinkOpener& opener,
                                   std::function<void(bool)> opened = nullptr);
};
