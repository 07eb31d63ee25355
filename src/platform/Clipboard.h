// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <utility>

namespace platform {

// The text the player copied elsewhere, for a paste. Reading may take a
// while (the browser asks the player first), so the text comes back
// through a callback, on the main thread; a clipboard that holds no text,
// or a player who refuses, answers an empty text.
class Clipboard {
  public:
    virtual ~Clipboard() = default;

    virtual void ReadText(std::function<void(std::string)> done) = 0;

    // Whether the platform brings its own paste (the browser's paste event,
    // from Ctrl+V or its menu) through Paste. The game then leaves Ctrl+V
    // to it: reading the clipboard as well would answer twice, and where
    // the browser refuses the read, the refusal would come last.
    virtual bool DeliversPastes() const { return false; }

    // The screen that takes pasted text listens here, one at a time; an
    // empty function stops listening.
    void OnPaste(std::function<void(const std::string&)> listener) {
        _onPaste = std::move(listener);
    }
    // The platform's side: text the player pasted, on the main thread.
    // Called through a copy: the listener may stop listening meanwhile.
    void Paste(const std::string& text) const {
        if (const auto listener = _onPaste) {
            listener(text);
        }
    }

    // The platform's, or null where there is none (headless, tests that
    // install none): the game then offers no paste button.
    static Clipboard* Current();
    static void Install(Clipboard* clipboard);

  private:
    std::function<void(const std::string&)> _onPaste;
};

}  // namespace platform
