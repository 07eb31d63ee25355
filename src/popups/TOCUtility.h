// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/LinkOpener.h"

// The legal page: terms of use and the privacy policy, in the browser.
class TOCUtility {
  public:
    TOCUtility() = delete;

    // Answers whether the page was handed to the desktop. A failure is not
    // shown to the player: there is nothing they could do about it here.
    static bool Open(platform::LinkOpener& opener);
};
