// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/PluralForms.h"

namespace platform {

// One language's translations, read from a compiled gettext catalogue (a
// .mo file, as msgfmt writes it). Our own reader, so that the desktop and
// the browser look texts up the same way.
class Catalogue {
  public:
    // Reads the bytes of a .mo file; nothing when they are not one (the
    // reason in `error`). Never reads outside `bytes`.
    static std::optional<Catalogue> FromBytes(std::string_view bytes, std::string* error = nullptr);
    // Reads a .mo file; nothing when it is missing or broken.
    static std::optional<Catalogue> FromFile(const std::string& path, std::string* error = nullptr);

    // The translation of `english` (with `context` when it has one); nothing
    // where the catalogue has none.
    const std::string* Find(std::string_view english, std::string_view context = {}) const;
    // The form for `count`; nothing where the catalogue has no entry.
    std::optional<std::string> FindPlural(std::string_view singular, long count) const;

    size_t size() const { return _entries.size(); }
    const PluralForms& plurals() const { return _plurals; }

  private:
    // Keyed by the msgid (its singular for plural entries), prefixed by
    // "context\x04" where there is one, as the .mo file keys them.
    std::unordered_map<std::string, std::string> _entries;
    PluralForms _plurals;
};

}  // namespace platform
