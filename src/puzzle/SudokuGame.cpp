// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/SudokuGame.h"

#include <algorithm>

#include "puzzle/Modes.h"
#include "puzzle/SudokuSolver.h"
#include "puzzle/SudokuValues.h"

// Holds one game, its values, clue flags and pencil marks, and carries out the player's moves on
// it. A game built from a mode is ready at once; one built from a Snapshot knows only its mode id
// and needs a successful Load before the rules are used. Play goes through Apply, which returns
// the changed cells as a Step that Revert and Replay can write back or forward. Clue values stay
// fixed throughout, so the solution can be computed on first request and kept.
SudokuGame::SudokuGame(const ModeInfo& mode, Board clues)
    : _board(std::move(clues)),
      _clues(_board.Width(), _board.Height(), false),
      _pencil(_board.Width(), _board.Height()),
      _modeId(mode.id),
      _duration(0),
      _mode(&mode),
      _logic(mode.logic.get()) {
    assert(_board.Width() == _logic->Width() && _board.Height() == _logic->Height());
    for (int32_t x = 0; x < Width(); ++x) {
        for (int32_t y = 0; y < Height(); ++y) {
            // Every cell filled at the start becomes a clue; the flag is what later tells it from
            // a player's value.
            _clues(x, y) = _board(x, y) != SudokuValues::NO_VALUE;
        }
    }
}

// The cached solution is left alone: clues never change, so it stays right,
// and callers may still hold it (the board state loads its game again on
// every lookup).
bool SudokuGame::Load() {
    // Cleared first, so a failed load leaves the game without rules instead of with those of an
    // earlier load.
    _mode = nullptr;
    _logic = nullptr;
    const ModeInfo* mode = Modes::GetMode(_modeId);
    if (mode == nullptr) {
        return false;
    }
    // A record whose grids do not fit its mode would be read outside its
    // cells by every operation; refuse it like an unknown mode.
    const int32_t width = mode->logic->Width();
    const int32_t height = mode->logic->Height();
    const auto fits = [&](const auto& grid) {
        return grid.Width() == width && grid.Height() == height;
    };
    if (!fits(_board) || !fits(_clues) || !fits(_pencil)) {
        return false;
    }
    _mode = mode;
    _logic = mode->logic.get();
    return true;
}

int32_t SudokuGame::Width() const {
    return _board.Width();
}

int32_t SudokuGame::Height() const {
    return _board.Height();
}

// Clears the marks along with any write, also when the new value is empty, because a filled cell
// carries no marks. It checks only for clues; range and count are tested in Apply.
bool SudokuGame::Set(int32_t x, int32_t y, int32_t value) {
    if (_clues(x, y)) {
        return false;
    }
    _board(x, y) = value;
    _pencil(x, y).clear();
    return true;
}

int32_t SudokuGame::Get(int32_t x, int32_t y) const {
    return _board(x, y);
}

bool SudokuGame::IsClue(int32_t x, int32_t y) const {
    return _clues(x, y);
}

// Clues and the player's values count alike.
int32_t SudokuGame::CountTile(int32_t id) const {
    int32_t count = 0;
    for (int32_t x = 0; x < Width(); ++x) {
        for (int32_t y = 0; y < Height(); ++y) {
            count += _board(x, y) == id ? 1 : 0;
        }
    }
    return count;
}

const std::vector<int32_t>& SudokuGame::GetPencils(int32_t x, int32_t y) const {
    return _pencil(x, y);
}

// Keeps two rules: marks go only on empty cells, and a mark appears once. New marks go to the end,
// which preserves the order added.
bool SudokuGame::AddPencil(int32_t x, int32_t y, int32_t pencil) {
    if (_board(x, y) != SudokuValues::NO_VALUE) {
        return false;
    }
    std::vector<int32_t>& marks = _pencil(x, y);
    if (std::find(marks.begin(), marks.end(), pencil) != marks.end()) {
        return false;
    }
    marks.push_back(pencil);
    return true;
}

void SudokuGame::ClearPencil(int32_t x, int32_t y) {
    _pencil(x, y).clear();
}

void SudokuGame::RemovePencil(int32_t x, int32_t y, int32_t pencil) {
    std::vector<int32_t>& marks = _pencil(x, y);
    const auto it = std::find(marks.begin(), marks.end(), pencil);
    if (it != marks.end()) {
        marks.erase(it);
    }
}

// The result says whether the marks changed, so it is false when the cell holds a value and
// nothing could be added.
bool SudokuGame::TogglePencil(int32_t x, int32_t y, int32_t pencil) {
    std::vector<int32_t>& marks = _pencil(x, y);
    const auto it = std::find(marks.begin(), marks.end(), pencil);
    if (it != marks.end()) {
        marks.erase(it);
        return true;
    }
    return AddPencil(x, y, pencil);
}

void SudokuGame::RemoveAll() {
    for (int32_t x = 0; x < Width(); ++x) {
        for (int32_t y = 0; y < Height(); ++y) {
            _pencil(x, y).clear();
            if (!_clues(x, y)) {
                _board(x, y) = SudokuValues::NO_VALUE;
            }
        }
    }
}

Step SudokuGame::Apply(const Move& move) {
    Step step;
    // Without loaded rules the limit is 0, so Place and ToggleMark fail their range tests and the
    // rules pointer is not followed.
    const int32_t max = _logic != nullptr ? _logic->MaxValue() : 0;
    // Copies the cell before and after the edit and records it only if the two differ. A peer
    // without the mark therefore adds nothing to the step.
    const auto change = [&](int32_t x, int32_t y, auto&& edit) {
        CellChange c{x, y, Cell(x, y), {}};
        edit();
        c.after = Cell(x, y);
        if (c.after != c.before) {
            step.push_back(std::move(c));
        }
    };
    const bool inside = _board.Contains(move.x, move.y);
    switch (move.kind) {
        case Move::Kind::Place:
            // The bounds test must come first, since the later tests read the cell. A value may
            // appear as often as the grid has values, so a tenth 4 on a nine by nine grid is
            // refused. A value that clashes with its row is still accepted; GetConflicts reports
            // such cells.
            if (!inside || move.value < 1 || move.value > max || _clues(move.x, move.y) ||
                _board(move.x, move.y) != SudokuValues::NO_VALUE || CountTile(move.value) >= max) {
                return {};
            }
            // Placing comes before the peer sweep. Set has already emptied this cell's marks, so
            // the sweep cannot record the same cell a second time.
            change(move.x, move.y, [&] { Set(move.x, move.y, move.value); });
            if (move.clearPeerMarks) {
                for (int32_t x = 0; x < Width(); ++x) {
                    for (int32_t y = 0; y < Height(); ++y) {
                        if (_logic->SharesGroup(x, y, move.x, move.y)) {
                            change(x, y, [&] { RemovePencil(x, y, move.value); });
                        }
                    }
                }
            }
            break;
        case Move::Kind::Lift:
            if (inside && !_clues(move.x, move.y)) {
                change(move.x, move.y, [&] { Set(move.x, move.y, SudokuValues::NO_VALUE); });
            }
            break;
        case Move::Kind::ToggleMark:
            if (inside && move.value >= 1 && move.value <= max) {
                change(move.x, move.y, [&] { TogglePencil(move.x, move.y, move.value); });
            }
            break;
        case Move::Kind::ClearMarks:
        case Move::Kind::ClearGrid:
            for (int32_t x = 0; x < Width(); ++x) {
                for (int32_t y = 0; y < Height(); ++y) {
                    if (_clues(x, y)) {
                        continue;
                    }
                    // Both kinds share this walk. Set drops the marks as well as the value, so
                    // ClearGrid needs no separate ClearPencil.
                    change(x, y, [&] {
                        if (move.kind == Move::Kind::ClearGrid) {
                            Set(x, y, SudokuValues::NO_VALUE);
                        } else {
                            ClearPencil(x, y);
                        }
                    });
                }
            }
            break;
    }
    return step;
}

// Restores value and marks together and bypasses Set, which would wipe the marks. Clues and cells
// off the board are left alone, so a step that does not fit this game cannot alter its clues.
void SudokuGame::Write(int32_t x, int32_t y, const CellState& cell) {
    if (!_board.Contains(x, y) || _clues(x, y)) {
        return;
    }
    _board(x, y) = cell.value;
    _pencil(x, y) = cell.marks;
}

void SudokuGame::Revert(const Step& step) {
    // Runs backwards so that a cell listed twice ends at its earliest state: for empty to 5 and
    // then 5 to 7, it writes 5 first and empty last.
    for (auto it = step.rbegin(); it != step.rend(); ++it) {
        Write(it->x, it->y, it->before);
    }
}

void SudokuGame::Replay(const Step& step) {
    for (const CellChange& change : step) {
        Write(change.x, change.y, change.after);
    }
}

// Finds the cell a released value lands on: the tile itself when empty, otherwise its neighbour on
// the given side. On an occupied (4, 4), sides 1 and 0 try (5, 4), while 0 and 1 try (4, 3).
std::optional<SudokuLogic::Tile> SudokuGame::DropTarget(int32_t x, int32_t y, int32_t sideX,
                                                        int32_t sideY) const {
    if (!_board.Contains(x, y)) {
        return std::nullopt;
    }
    SudokuLogic::Tile target{x, y};
    // Rows grow downwards, so a release above the tile aims at the row
    // before.
    if (_board(x, y) != SudokuValues::NO_VALUE && _board.Contains(x + sideX, y - sideY)) {
        target = {x + sideX, y - sideY};
    }
    // This also catches an occupied tile whose neighbour lies off the board, since the target is
    // then still that tile.
    if (_board(target.x, target.y) != SudokuValues::NO_VALUE || _clues(target.x, target.y)) {
        return std::nullopt;
    }
    return target;
}

bool SudokuGame::IsFull() const {
    for (int32_t x = 0; x < Width(); ++x) {
        for (int32_t y = 0; y < Height(); ++y) {
            if (_board(x, y) == SudokuValues::NO_VALUE) {
                return false;
            }
        }
    }
    return true;
}

bool SudokuGame::Valid() const {
    return _logic->Valid(_board);
}

std::vector<SudokuGame::Conflict> SudokuGame::GetConflicts() const {
    std::vector<Conflict> conflicts;
    for (int32_t x = 0; x < Width(); ++x) {
        for (int32_t y = 0; y < Height(); ++y) {
            // Clue cells are tested too, so the list may contain cells the player cannot change.
            if (_board(x, y) != SudokuValues::NO_VALUE && !_logic->ValidAddition(_board, x, y)) {
                Conflict conflict;
                conflict.x = x;
                conflict.y = y;
                conflicts.push_back(conflict);
            }
        }
    }
    return conflicts;
}

std::vector<SudokuLogic::Tile> SudokuGame::GetCompletedGroup(int32_t x, int32_t y) const {
    return _logic->GetCompletedGroup(_board, x, y);
}

// Solves from the clues alone, so a player's wrong value cannot spoil the result. While no
// solution is cached, each call runs the solver again. The pointer refers to the cached board
// inside this game and must not outlive it.
const Board* SudokuGame::GetSolution() {
    if (!_cacheSolution) {
        SudokuSolver::SolveBoard(*_logic, InitialBoard(), _cacheSolution);
    }
    return _cacheSolution ? &*_cacheSolution : nullptr;
}

Board SudokuGame::InitialBoard() const {
    Board initial(Width(), Height(), SudokuValues::NO_VALUE);
    for (int32_t x = 0; x < Width(); ++x) {
        for (int32_t y = 0; y < Height(); ++y) {
            if (_clues(x, y)) {
                initial(x, y) = _board(x, y);
            }
        }
    }
    return initial;
}

// Takes over the saved grids unchecked; Load compares their sizes with the mode.
SudokuGame::SudokuGame(Snapshot saved)
    : _board(std::move(saved.board)),
      _clues(std::move(saved.clues)),
      _pencil(std::move(saved.pencil)),
      _modeId(saved.modeId),
      _duration(saved.duration) {}

// Returns copies, so later moves do not alter a snapshot. The cached solution is left out, as it
// can be computed again from the clues.
SudokuGame::Snapshot SudokuGame::GetSnapshot() const {
    return Snapshot{_board, _clues, _pencil, _modeId, _duration};
}
