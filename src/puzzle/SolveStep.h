// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/House.h"
#include "puzzle/SudokuLogic.h"
#include "puzzle/Technique.h"

// A value at a cell: a placement, or a candidate taken off a cell.
struct CellValue {
    int32_t x = 0;
    int32_t y = 0;
    int32_t value = 0;
    bool operator==(const CellValue& other) const = default;
};

// One step of the logical solver, with enough of its reasoning to show and
// explain it: the houses it reads, the cells of the pattern and the values
// it is about, and what it concludes, a placement or candidates removed.
struct SolveStep {
    Technique technique = Technique::HiddenSingle;
    // The houses the reasoning reads, in the order the sentence names them:
    // the house of a hidden single or of a subset; the box, then the line, of
    // a pointing; the line, then the box, of a box/line reduction; the base
    // lines, then the cover lines, of a fish. Empty for a naked single and an
    // XY-wing, whose reasoning is about cells.
    std::vector<House> houses;
    // The cells of the pattern in reading order (the pivot first for an
    // XY-wing, then its two pincers).
    std::vector<SudokuLogic::Tile> cells;
    // The values the pattern is about, ascending (an XY-wing: the pivot's
    // two values, then the value it removes).
    std::vector<int32_t> values;
    // Set for a single.
    std::optional<CellValue> placement;
    // Candidates taken off, in reading order of the cells and ascending
    // values within a cell. Empty for a single.
    std::vector<CellValue> eliminations;
};
