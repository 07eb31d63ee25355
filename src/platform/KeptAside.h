// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "platform/PreferenceStore.h"

namespace platform {

// Stored values the game could not use, kept under keys of their own before
// anything replaces them: "aside/<key>/<UTC time>". A damaged record would
// otherwise be overwritten by a fresh one at the next save, and whatever a
// player (or support) could still recover from it lost.
class KeptAside {
  public:
    static constexpr std::string_view PREFIX = "aside/";

    // The key under which a value of `key` set aside now is kept.
    static std::string KeyFor(std::string_view key);
    // The time part of a key kept now, UTC: 20270115-080000.
    static std::string TimeStamp();
    static bool IsAside(std::string_view key) { return key.starts_with(PREFIX); }
    // The key a kept value came from; empty for a key that is not one.
    static std::string OriginalKey(std::string_view asideKey);

    // Keeps `text`, the stored text of `key`, in `store`; answers the key it
    // is kept under.
    static std::string Keep(PreferenceStore& store, std::string_view key, std::string_view text);
};

}  // namespace platform
