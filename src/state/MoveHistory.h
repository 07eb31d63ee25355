// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/Move.h"
#include "puzzle/SudokuGame.h"

namespace platform {
class PreferenceStore;
}

// The undo and redo history of one grid in progress: the steps the moves
// made (a placement, a removal, a carry from tile to tile, a mark, a clear),
// each with what its cells held before and after; an undo puts the cells
// back as they were before. The history is kept beside the game
// under a key of its own ("history/<mode id>"), never inside the game's
// record, which older saves and other readers rely on.
//
// Stored with it is the grid it belongs to (clues, values and marks at the
// time of writing): read back against any other grid, a new one of the mode
// or one the store kept from before a crash, it is dropped, so an undo can
// never apply steps to a grid they were not taken on.
class MoveHistory {
  public:
    // The oldest steps go beyond this.
    static constexpr size_t LIMIT = 500;

    using Cell = CellState;
    using Change = CellChange;
    using Step = ::Step;
    // Every cell, x outer and y inner.
    using Cells = std::vector<Cell>;

    static Cells Capture(const SudokuGame& game);

    // Records a step a move made; nothing for an empty one. The steps that
    // could be redone are dropped. Answers whether a step was recorded.
    bool Record(Step step);

    bool CanUndo() const { return _cursor > 0; }
    bool CanRedo() const { return _cursor < _steps.size(); }
    size_t size() const { return _steps.size(); }
    size_t cursor() const { return _cursor; }
    // Puts back the cells of the last step done (Undo) or the next step
    // undone (Redo). Clues are never written. Answer the step applied, empty
    // when there is none.
    Step Undo(SudokuGame& game);
    Step Redo(SudokuGame& game);
    void Clear();

    // The text kept in the store, and back; Decode answers an empty history
    // when the text is damaged or belongs to another grid than `game`.
    std::string Encode(const SudokuGame& game) const;
    static MoveHistory Decode(std::string_view text, const SudokuGame& game);

    static std::string Key(int32_t modeId);
    // The game's history from the store, and back: under its mode's id, or
    // under `key` for a grid the board state keeps apart from its mode's.
    static MoveHistory Load(platform::PreferenceStore& store, const SudokuGame& game,
                            std::optional<int32_t> key = std::nullopt);
    void Save(platform::PreferenceStore& store, const SudokuGame& game,
              std::optional<int32_t> key = std::nullopt) const;
    static void Delete(platform::PreferenceStore& store, int32_t modeId);

  private:
    std::deque<Step> _steps;
    size_t _cursor = 0;
};
