// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/BoardState.h"

#include "puzzle/SudokuGame.h"
#include "save/Save.h"
#include "state/SudokuGameSerializer.h"

#include "platform/Log.h"
#include "puzzle/SudokuLogic.h"

namespace {

// Whether a stored grid can be drawn and won: every value and mark within
// the rules, every clue a value, and not already won. A damaged or foreign
// record can hold anything.
bool Playable(const SudokuGame& game) {
    // Needs the game's logic, so the game's own Load must have succeeded before this is called.
    const int32_t max = game.Logic()->MaxValue();
    for (int32_t x = 0; x < game.Width(); ++x) {
        for (int32_t y = 0; y < game.Height(); ++y) {
            const int32_t v = game.Get(x, y);
            // Zero is an empty cell, which is allowed anywhere except in a clue.
            if (v < 0 || v > max || (game.IsClue(x, y) && v == 0)) {
                return false;
            }
            for (int32_t m : game.GetPencils(x, y)) {
                if (m < 1 || m > max) {
                    return false;
                }
            }
        }
    }
    // A full grid with mistakes passes, since the player can still correct it.
    return !(game.IsFull() && game.Valid());
}

}  // namespace

void BoardState::Load(::Save& save) {
    _model = save.Load<Model>(RECORD).value_or(Model());
    _model.Validate();
}

void BoardState::Save(::Save& save) {
    save.Store(RECORD, _model);
}

SudokuGame* BoardState::GetCurrentBoard(int32_t modeId) {
    auto it = _model.boards.find(modeId);
    if (it == _model.boards.end() || it->second == nullptr) {
        return nullptr;
    }
    if (!it->second->Load()) {
        return nullptr;
    }
    if (!Playable(*it->second)) {
        platform::Log::Warning("[CACHE - board] Dropped the stored grid of mode " +
                               std::to_string(modeId) + ": it cannot be played");
        // Erased from the model, so the next save leaves it out too.
        _model.boards.erase(it);
        return nullptr;
    }
    return it->second.get();
}

void BoardState::SaveCurrentBoard(int32_t modeId, std::shared_ptr<SudokuGame> game) {
    _model.boards[modeId] = std::move(game);
}

void BoardState::ClearBoard(int32_t modeId) {
    _model.boards.erase(modeId);
}
