// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Technique.h"

// Translates techniques to fixed text names and back. The switch is the only table of names: the
// reverse lookup calls it for each listed technique, so the two directions cannot drift apart. The
// views point at string literals and stay valid for the whole run.
std::string_view TechniqueName(Technique technique) {
    switch (technique) {
        case Technique::HiddenSingle:
            return "hidden-single";
        case Technique::NakedSingle:
            return "naked-single";
        case Technique::Pointing:
            return "pointing";
        case Technique::BoxLineReduction:
            return "box-line";
        case Technique::NakedPair:
            return "naked-pair";
        case Technique::HiddenPair:
            return "hidden-pair";
        case Technique::NakedTriple:
            return "naked-triple";
        case Technique::HiddenTriple:
            return "hidden-triple";
        case Technique::XWing:
            return "x-wing";
        case Technique::Swordfish:
            return "swordfish";
        case Technique::XYWing:
            return "xy-wing";
    }
    return "unknown";
}

// The match is exact, case included: "x-wing" is found, "X-Wing" gives nullopt. A technique absent
// from ALL_TECHNIQUES cannot be found by name.
std::optional<Technique> TechniqueNamed(std::string_view name) {
    for (Technique technique : ALL_TECHNIQUES) {
        if (TechniqueName(technique) == name) {
            return technique;
        }
    }
    return std::nullopt;
}
