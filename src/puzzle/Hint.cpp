// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Hint.h"

#include <algorithm>

#include "platform/Translate.h"
#include "puzzle/LogicalSolver.h"
#include "puzzle/StepMoves.h"
#include "puzzle/StepSentence.h"
#include "puzzle/SudokuGame.h"

namespace {

// Builds one hint by trying three sources in turn: a placed topping that differs from the
// solution, the first logical step that would change something for the player, and last a value
// read from the solution. Reasoning runs on the LogicalSolver's own candidate grid, so steps
// applied there leave the game's board alone. The hint carries its moves but does not play them.
std::string Name(const std::vector<std::string>& names, int32_t value) {
    const auto i = static_cast<size_t>(value - 1);
    return value >= 1 && i < names.size()
               ? names[i]
               : platform::Fill(platform::Tr("topping %s"), {std::to_string(value)});
}

// One tile may be among a step's cells and its eliminations too; it is listed once, in order of
// first mention.
void AddCell(std::vector<SudokuLogic::Tile>& cells, int32_t x, int32_t y) {
    const SudokuLogic::Tile tile{x, y};
    if (std::find(cells.begin(), cells.end(), tile) == cells.end()) {
        cells.push_back(tile);
    }
}

}  // namespace

std::optional<Hint> FindHint(SudokuGame& game, const std::vector<std::string>& names,
                             bool clearPeerMarks) {
    const Board* solution = game.GetSolution();
    if (solution == nullptr || game.IsFull()) {
        return std::nullopt;
    }
    // A wrong topping first: every later step would reason from it.
    for (int32_t x = 0; x < game.Width(); ++x) {
        for (int32_t y = 0; y < game.Height(); ++y) {
            const int32_t value = game.Get(x, y);
            if (value != 0 && !game.IsClue(x, y) && value != (*solution)(x, y)) {
                return Hint{Hint::Kind::WrongTopping,
                            {{x, y}},
                            {},
                            platform::Fill(platform::Tr("This %s does not belong here."),
                                           {Name(names, value)}),
                            {Move::Lift(x, y)}};
            }
        }
    }
    LogicalSolver solver(game);
    // NextStep answers the same step until the grid changes, so a step passed over must be applied
    // or this loop would not end.
    while (const std::optional<SolveStep> step = solver.NextStep()) {
        std::vector<Move> moves = StepMoves(*step, game, clearPeerMarks);
        if (moves.empty()) {
            // Marks the player never made: nothing to show, reason on.
            solver.Apply(*step);
            continue;
        }
        Hint hint{
            Hint::Kind::Reasoned, step->cells, {}, StepSentence(*step, names), std::move(moves)};
        if (step->placement) {
            AddCell(hint.cells, step->placement->x, step->placement->y);
        }
        for (const CellValue& e : step->eliminations) {
            AddCell(hint.cells, e.x, e.y);
        }
        for (const House& house : step->houses) {
            for (const SudokuLogic::Tile& tile : house.cells) {
                // Reads the finished hint.cells, so this loop has to follow the two above; it
                // keeps cells and area from overlapping.
                if (std::find(hint.cells.begin(), hint.cells.end(), tile) == hint.cells.end()) {
                    AddCell(hint.area, tile.x, tile.y);
                }
            }
        }
        return hint;
    }
    // Beyond the techniques: the empty tile with the fewest candidates gets
    // its topping from the solution.
    const CandidateGrid& candidates = solver.Candidates();
    std::optional<SudokuLogic::Tile> best;
    int32_t fewest = 0;
    for (int32_t x = 0; x < game.Width(); ++x) {
        for (int32_t y = 0; y < game.Height(); ++y) {
            // These counts include the eliminations applied while reasoning on, so they can be
            // lower than the marks on screen suggest.
            const int32_t count = CandidateGrid::Count(candidates.Candidates(x, y));
            // The strict comparison keeps the first tile on a tie, going down each column in turn:
            // counts of 3, 2, 2 choose the second tile.
            if (game.Get(x, y) == 0 && (!best || count < fewest)) {
                best = SudokuLogic::Tile{x, y};
                fewest = count;
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    const int32_t value = (*solution)(best->x, best->y);
    return Hint{Hint::Kind::Reveal,
                {*best},
                {},
                platform::Fill(platform::Tr("No simple reason is left here: this tile takes %s."),
                               {Name(names, value)}),
                {Move::Place(best->x, best->y, value, clearPeerMarks)}};
}
