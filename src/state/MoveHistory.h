#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/SudokuGame.h"

// The undo and redo history of one grid in progress. A step is every cell
// one action changed (a placement, a removal, a move, a mark, a clear), with
// what the cell held before and after. The history is kept beside the game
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

    struct Cell {
        int32_t value = 0;
        std::vector<int32_t> marks;
        bool operator==(const Cell& other) const = default;
    };
    // Every cell, x outer and y inner.
    using Cells = std::vector<Cell>;
    struct Change {
        int32_t x = 0;
        int32_t y = 0;
        Cell before;
        Cell after;
        bool operator==(const Change& other) const = default;
    };
    using Step = std::vector<Change>;

    static Cells Capture(const SudokuGame& game);

    // Records what changed from `before` to the game as it is now as one
    // step; nothing when no cell changed. The steps that could be redone
    // are dropped. Answers whether a step was recorded.
    bool Record(const Cells& before, const SudokuGame& game);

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
    // The game's history from the current store, and back.
    static MoveHistory Load(const SudokuGame& game);
    void Save(const SudokuGame& game) const;
    static void Delete(int32_t modeId);

  private:
    static void Apply(SudokuGame& game, int32_t x, int32_t y, const Cell& cell);

    std::deque<Step> _steps;
    size_t _cursor = 0;
};
