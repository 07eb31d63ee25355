// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Move.h"

#include <algorithm>

// Folds the second step into a copy of the first: a cell already present keeps its before and
// takes the newer after, and other changes are appended.
Step JoinSteps(const Step& first, const Step& then) {
    Step joined = first;
    for (const CellChange& change : then) {
        auto same = std::find_if(joined.begin(), joined.end(), [&](const CellChange& c) {
            return c.x == change.x && c.y == change.y;
        });
        if (same == joined.end()) {
            joined.push_back(change);
        } else {
            same->after = change.after;
        }
    }
    // A 5 lifted and dropped back on its own cell ends with equal states and disappears.
    std::erase_if(joined, [](const CellChange& c) { return c.before == c.after; });
    return joined;
}
