// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace platform {

// The text the player copied elsewhere, for a paste. Reading may take a
// while (the browser asks the player first), so the text comes back
// through a callback, on the main thread; a clipboard that holds no text,
// or a player who refuses, answers an empty text.
class Clipboard {
  public:
    virtual ~Clipboard() = default;

    virtual void ReadText(std::function<void(std::string)> done) = 0;

    // The platform's, or null where there is none (headless, tests that
    // install none): the game then offers no paste button.
    static Clipboard* Current();
    static void Install(Clipboard* clipboard);
};

}  // namespace platform
