// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

// The rule a catalogue gives for choosing among its plural forms, read from
// its header line "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : ...);". The
// rule is a C expression of n; we read it ourselves because the browser's C
// library has no gettext, and the desktop must choose the same form.
class PluralForms {
  public:
    // English: two forms, the first for one.
    PluralForms();
    ~PluralForms();
    PluralForms(PluralForms&&) noexcept;
    PluralForms& operator=(PluralForms&&) noexcept;

    // Reads the header's value ("nplurals=2; plural=(n != 1);"); nothing
    // when it is not a rule we can read.
    static std::optional<PluralForms> Parse(std::string_view header);

    int count() const { return _count; }
    // The form for `n`, always below count().
    int FormFor(unsigned long n) const;

    struct Node;

  private:
    int _count = 2;
    std::unique_ptr<Node> _rule;
};

}  // namespace platform
