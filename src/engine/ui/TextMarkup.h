// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Inline colour markup of labels: "<color=#RRGGBB>" or "<color=#RRGGBBAA>"
// (hex digits in either case) up to "</color>"; tags nest. Anything that is
// not a well-formed colour tag is shown as written.
class TextMarkup {
  public:
    // The visible text split into runs of one colour, `base` outside tags.
    // Empty runs are left out.
    static std::vector<TextSpan> Parse(std::string_view text, Color base);
    // The visible text without the tags.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
