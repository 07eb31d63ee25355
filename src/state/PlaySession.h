// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "puzzle/Move.h"
#include "puzzle/SudokuGame.h"
#include "state/MoveHistory.h"

namespace platform {
class PreferenceStore;
}

// One grid being played, with its undo history: every move goes through
// Do, which plays it under the game's rules and records what changed as
// one undo step, saved with the history at once.
//
// A carried topping is one step from where it was taken to where it lands:
// between Hold and Release, the moves join into the step that Release
// records (a topping put back where it was taken makes none).
class PlaySession {
  public:
    // Loads the grid's history from the store; one of another grid is
    // dropped. The history and the hints are kept under the grid's mode id,
    // or under `key` for a grid kept apart from its mode's (a custom one),
    // so that it never touches the mode's own grid in progress.
    PlaySession(std::shared_ptr<SudokuGame> game, platform::PreferenceStore& store,
                std::optional<int32_t> key = std::nullopt);

    SudokuGame& game() const { return *_game; }
    const MoveHistory& history() const { return _history; }
    bool holding() const { return _holding; }

    // What the move changed; empty when the rules refused it.
    Step Do(const Move& move);
    void Hold();
    void Release();

    // Put the cells of the last step back, or again (nothing while a
    // topping is held); answer what changed.
    Step Undo();
    Step Redo();

    // The grid is won: its history ends with it, in the store too.
    void Finish();

    // How many hints the player took on this grid; kept in the store beside
    // the grid ("hints/<mode id>"), for the grid it was counted on.
    int32_t hintsUsed() const { return _hints; }
    void CountHint();
    static std::string HintsKey(int32_t modeId);

  private:
    void Record(Step step);
    // The history stored again after an undo or redo that changed cells.
    Step Saved(Step step);

    // Where the history and hints are kept: the mode id, or the key given.
    int32_t Key() const;

    std::shared_ptr<SudokuGame> _game;
    platform::PreferenceStore& _store;
    std::optional<int32_t> _key;
    MoveHistory _history;
    bool _holding = false;
    bool _finished = false;
    Step _held;
    int32_t _hints = 0;
};
