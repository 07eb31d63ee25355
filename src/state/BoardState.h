// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "save/RecordCodec.h"
#include "save/State.h"
#include "state/SudokuGameSerializer.h"

class SudokuGame;

// The grid in progress of each mode. Saved as the "board" record.
class BoardState : public State {
  public:
    // The key of the record in the preference store.
    static constexpr const char* RECORD = "board";

    class Model {
      public:
        // Mode id to its game; an entry may be null in a stored record.
        std::map<int32_t, std::shared_ptr<SudokuGame>> boards;

        void Validate() {}
    };

    void Load(::Save& save) override;
    void Save(::Save& save) override;
    void Dispose() override {}

    // The mode's game, re-attached to its mode and ready to play; the object
    // the state holds, so later changes are saved with it. None when there is
    // no game or its mode id names no mode (the entry then stays stored).
    SudokuGame* GetCurrentBoard(int32_t modeId);
    void SaveCurrentBoard(int32_t modeId, std::shared_ptr<SudokuGame> game);
    void ClearBoard(int32_t modeId);

    const Model& model() const { return _model; }

  private:
    Model _model;
};

template <>
struct record::Record<BoardState::Model> {
    static constexpr const char* NAME = "BoardState+Model";
    static auto Fields() { return std::tuple{Field("boards", &BoardState::Model::boards)}; }
};
