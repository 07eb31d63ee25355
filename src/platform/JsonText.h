// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace platform {

// The one JSON string writer of the program: the store's export, the usage
// events and the browser page's bridge all quote through it, so a key or a
// text the player typed cannot break any of those documents.
class JsonText {
  public:
    JsonText() = delete;

    // `text` as a JSON string, quotes included: '"' and '\' escaped, control
    // characters (C0, DEL, C1) as \u00XX, and every byte that is not part
    // of well-formed UTF-8 as U+FFFD, so that the output is always valid.
    static std::string Quote(std::string_view text);
};

}  // namespace platform
