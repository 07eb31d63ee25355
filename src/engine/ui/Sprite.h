// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace engine {

// A picture by asset name; the backend loads and caches the pixels. An
// empty name is no sprite.
struct Sprite {
    std::string name;

    bool empty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
