// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The ways the logical solver reasons, simplest first: the order in which
// it looks for a step, so that a hint is always the easiest one there is.
// Hidden singles come before naked singles because a player finds them by
// scanning one house for one topping, without listing a tile's candidates.
enum class Technique : int32_t {
    HiddenSingle,
    NakedSingle,
    Pointing,
    BoxLineReduction,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    XWing,
    Swordfish,
    XYWing,
};

inline constexpr std::array<Technique, 11> ALL_TECHNIQUES = {
    Technique::HiddenSingle,     Technique::NakedSingle,  Technique::Pointing,
    Technique::BoxLineReduction, Technique::NakedPair,    Technique::HiddenPair,
    Technique::NakedTriple,      Technique::HiddenTriple, Technique::XWing,
    Technique::Swordfish,        Technique::XYWing,
};

// A short name a program can read: "hidden-single", "x-wing".
std::string_view TechniqueName(Technique technique);
// The technique with that short name, if any.
std::optional<Technique> TechniqueNamed(std::string_view name);
