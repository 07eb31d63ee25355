// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/StepMoves.h"

#include <algorithm>

#include "puzzle/SudokuGame.h"

// Translates a solver step into player moves, placement first, checking each elimination against
// the player's own marks.
std::vector<Move> StepMoves(const SolveStep& step, const SudokuGame& game, bool clearPeerMarks) {
    std::vector<Move> moves;
    if (step.placement) {
        moves.push_back(Move::Place(step.placement->x, step.placement->y, step.placement->value,
                                    clearPeerMarks));
    }
    for (const CellValue& e : step.eliminations) {
        const std::vector<int32_t>& marks = game.GetPencils(e.x, e.y);
        // The solver keeps its own candidates, so a value it removes may never have been marked by
        // the player.
        if (std::find(marks.begin(), marks.end(), e.value) != marks.end()) {
            moves.push_back(Move::ToggleMark(e.x, e.y, e.value));
        }
    }
    return moves;
}
