// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// How the player's device writes whole numbers: the digit-group separator
// and the group sizes of its numeric locale. Amounts of coins are always
// shown grouped, so a locale that does not group (C, POSIX) is shown the
// English way, 1,234,567.
class NumberFormat {
  public:
    // Group sizes counted from the right; the last one repeats.
    NumberFormat(std::string separator, std::vector<int> groups);

    // "," every three digits.
    static NumberFormat English();

    // The numeric conventions of a named locale ("de_DE.UTF-8"). A locale
    // that is not installed, has no grouping, or an empty name reads as
    // English.
    static NumberFormat ForLocale(const std::string& name);

    // The locale the user chose, looked up as the C library does for
    // numbers: LC_ALL, then LC_NUMERIC, then LANG, the first that is set and
    // not empty. `getEnv` answers an environment variable or null.
    static NumberFormat FromEnvironment(const std::function<const char*(const char*)>& getEnv);

    // The device's format, read from the process environment on first use.
    static const NumberFormat& Current();

    // While an Override lives, Current() answers its format. Overrides nest.
    class Override;

    // The whole number with its digits grouped; negatives get a leading "-".
    std::string Format(int64_t value) const;

    const std::string& Separator() const { return _separator; }
    const std::vector<int>& Groups() const { return _groups; }

  private:
    std::string _separator;
    std::vector<int> _groups;
};

class NumberFormat::Override {
  public:
    explicit Override(NumberFormat format);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

  private:
    friend class NumberFormat;
    NumberFormat _format;
    Override* _outer;
};

}  // namespace platform
