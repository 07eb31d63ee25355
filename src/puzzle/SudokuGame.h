// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/Grid.h"
#include "puzzle/ModeInfo.h"
#include "puzzle/Move.h"
#include "puzzle/SudokuLogic.h"

// One grid being played: values, clue cells, pencil marks, mode and play
// time. It is also the unit in which a grid in progress is saved: the five
// data fields are persisted, and Load() rebuilds the links after reading.
class SudokuGame {
  public:
    // A conflicting cell.
    class Conflict {
      public:
        Conflict() = default;
        bool operator==(const Conflict& other) const = default;

        int32_t x = 0;
        int32_t y = 0;
    };

    // The five fields a saved game keeps, as the save layer reads and writes
    // them.
    struct Snapshot {
        Board board;
        Grid<bool> clues;
        Grid<std::vector<int32_t>> pencil;
        int32_t modeId = 0;
        int32_t duration = 0;
    };

    // An unloaded game, to be filled by the save reader; usable once Load()
    // has answered true.
    SudokuGame() = default;
    // An unloaded game holding what was saved; call Load() next.
    explicit SudokuGame(Snapshot saved);
    // A new game of mode whose board is clues; every non-zero cell is a clue.
    SudokuGame(const ModeInfo& mode, Board clues);

    // Re-attaches the mode and rules after reading. False when the stored
    // mode id names no mode, or when the stored grids do not have the mode's
    // size.
    bool Load();

    int32_t Width() const;
    int32_t Height() const;
    const ModeInfo* Mode() const { return _mode; }
    const SudokuLogic* Logic() const { return _logic; }
    int32_t Duration() const { return _duration; }
    void SetDuration(int32_t duration) { _duration = duration; }

    // Writes a value (0 empties the cell) and clears the cell's marks; false
    // for a clue cell, which stays as it is.
    bool Set(int32_t x, int32_t y, int32_t value);
    int32_t Get(int32_t x, int32_t y) const;
    bool IsClue(int32_t x, int32_t y) const;
    // How many cells hold the value id, clues included (0 counts empty cells).
    int32_t CountTile(int32_t id) const;

    // The cell's marks in the order they were added.
    const std::vector<int32_t>& GetPencils(int32_t x, int32_t y) const;
    // False when the cell holds a value or already has the mark.
    bool AddPencil(int32_t x, int32_t y, int32_t pencil);
    void ClearPencil(int32_t x, int32_t y);
    void RemovePencil(int32_t x, int32_t y, int32_t pencil);
    // Removes the mark when present (true), else answers AddPencil.
    bool TogglePencil(int32_t x, int32_t y, int32_t pencil);
    // Clears every mark and empties every cell that is not a clue.
    void RemoveAll();

    // Plays a move under the rules: clues never change, a value goes only
    // on an empty cell and at most MaxValue times on the grid, marks only on
    // empty cells, values and marks within 1..MaxValue. Answers every cell
    // it changed; empty when the move was refused or changed nothing.
    Step Apply(const Move& move);
    // Puts every cell of a step back as it was before (an undo) or as it was
    // after (a redo). Clues are never written.
    void Revert(const Step& step);
    void Replay(const Step& step);

    // Where a topping released over cell (x, y) lands: the cell itself when
    // it is empty; over a filled cell, its neighbour on the side of the
    // release (sideX 1 right, -1 left; sideY 1 above, -1 below) when that is
    // on the board and empty. None when the drop lands nowhere.
    std::optional<SudokuLogic::Tile> DropTarget(int32_t x, int32_t y, int32_t sideX,
                                                int32_t sideY) const;

    bool IsFull() const;
    bool Valid() const;
    // Every filled cell that another cell of its groups also holds, x outer,
    // y inner; both cells of a pair are listed, clues included.
    std::vector<Conflict> GetConflicts() const;
    std::vector<SudokuLogic::Tile> GetCompletedGroup(int32_t x, int32_t y) const;

    // The first solution of the clues (the only one for a generated puzzle),
    // computed once and then answered again as the same object; null when the
    // clues have no solution. The player's own values play no part.
    const Board* GetSolution();

    Snapshot GetSnapshot() const;

  private:
    // A board holding the clue values and 0 elsewhere.
    Board InitialBoard() const;
    CellState Cell(int32_t x, int32_t y) const { return {_board(x, y), _pencil(x, y)}; }
    void Write(int32_t x, int32_t y, const CellState& cell);

    // Persisted.
    Board _board;
    Grid<bool> _clues;
    Grid<std::vector<int32_t>> _pencil;
    int32_t _modeId = 0;
    int32_t _duration = 0;

    // Rebuilt by Load(); the mode table owns the records.
    const ModeInfo* _mode = nullptr;
    const SudokuLogic* _logic = nullptr;
    std::optional<Board> _cacheSolution;
};
