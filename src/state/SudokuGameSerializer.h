// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <tuple>

#include "puzzle/SudokuGame.h"
#include "save/RecordCodec.h"

// The stored form of a game is its snapshot under the class name
// "SudokuGame", with the field names the game has always been saved with.
template <>
struct record::Record<SudokuGame::Snapshot> {
    static constexpr const char* NAME = "SudokuGame";
    static auto Fields() {
        using S = SudokuGame::Snapshot;
        return std::tuple{Field("_board", &S::board), Field("_clues", &S::clues),
                          Field("_pencil", &S::pencil), Field("_modeId", &S::modeId),
                          Field("_duration", &S::duration)};
    }
};

// The grids in progress hold their games by shared pointer; each goes through
// its snapshot. A game read from the save gets its mode and rules back at
// once. One whose mode id names no mode stays stored as read; the board state
// never hands it out.
template <>
struct record::Codec<std::shared_ptr<SudokuGame>, record::Default> {
    using Stored = Codec<SudokuGame::Snapshot>;
    static std::string TypeName() { return Stored::TypeName(); }
    static std::string Assembly() { return Stored::Assembly(); }
    static nrbf::MemberType Type() { return Stored::Type(); }
    static nrbf::Value Write(const std::shared_ptr<SudokuGame>& game, WriteContext& context) {
        return game ? Stored::Write(game->GetSnapshot(), context) : nrbf::Value::Null();
    }
    static void Read(const nrbf::Value& value, std::shared_ptr<SudokuGame>& out,
                     ReadContext& context) {
        if (value.IsNull()) {
            out = nullptr;
            return;
        }
        SudokuGame::Snapshot saved;
        Stored::Read(value, saved, context);
        out = std::make_shared<SudokuGame>(std::move(saved));
        out->Load();
    }
};
