// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/render/DrawPreparer.h"

namespace engine {

namespace {

// Holds the one preparer the functions below share, in a local static that starts empty; setting
// replaces the previous one, and setting an empty function turns preparing off again.
DrawPreparer& InstalledPreparer() {
    static DrawPreparer preparer;
    return preparer;
}

}  // namespace

void SetDrawPreparer(DrawPreparer preparer) {
    InstalledPreparer() = std::move(preparer);
}

bool DrawPreparerInstalled() {
    return static_cast<bool>(InstalledPreparer());
}

void PrepareDraw(const DrawList& soon) {
    if (const DrawPreparer& prepare = InstalledPreparer()) {
        prepare(soon);
    }
}

}  // namespace engine
