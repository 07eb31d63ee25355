// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's seven effect clips, one recipe each. All of them sit in C major
// (pitches named below) so that any two played together sound related.

#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

struct Recipe {
    std::string file;  // written into assets/sounds/
    Clip (*make)();
};

const std::vector<Recipe>& Recipes();

}  // namespace synth
