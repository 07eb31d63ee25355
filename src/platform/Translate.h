// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Every text a player reads goes through here, written in English in the
// code; the catalogue of the player's language answers it. The extraction
// (po/) looks for these names: Tr, TrN (1 and 2), TrNoop.
namespace platform {

// `english` in the player's language, or as it stands where the catalogue
// has no entry for it.
std::string Tr(const char* english);

// The form for `count` of a text with a singular and a plural.
std::string TrN(const char* singular, const char* plural, long count);

// Marks a text for the catalogue where it is kept (a table of names) and
// translated later, where it is shown, with Tr.
constexpr const char* TrNoop(const char* english) {
    return english;
}

}  // namespace platform
