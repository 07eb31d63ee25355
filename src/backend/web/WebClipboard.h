// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clipboard.h"

namespace engine::web {

// The page's clipboard (navigator.clipboard): the browser asks the player,
// and the text comes back in a later frame. The page's paste events come
// in too, from the moment it is made.
class WebClipboard final : public platform::Clipboard {
  public:
    WebClipboard();
    void ReadText(std::function<void(std::string)> done) override;
    bool DeliversPastes() const override { return true; }
};

}  // namespace engine::web
