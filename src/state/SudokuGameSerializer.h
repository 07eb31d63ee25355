#pragma once

#include <tuple>

#include "puzzle/SudokuGame.h"
#include "state/RecordCodec.h"

// The stored form of a game: its five persisted fields, private to
// SudokuGame, which names this class its friend.
class SudokuGameSerializer {
  public:
    static auto Fields() {
        using record::Field;
        return std::tuple{
            Field("_board", &SudokuGame::_board), Field("_clues", &SudokuGame::_clues),
            Field("_pencil", &SudokuGame::_pencil), Field("_modeId", &SudokuGame::_modeId),
            Field("_duration", &SudokuGame::_duration)};
    }

    // A game read from the save gets its mode and rules back at once. One
    // whose mode id names no mode stays stored as read; the board state
    // never hands it out.
    static void AfterRead(SudokuGame& game) { game.Load(); }
};

template <>
struct record::Record<SudokuGame> {
    static constexpr const char* NAME = "SudokuGame";
    static auto Fields() { return SudokuGameSerializer::Fields(); }
    static void AfterRead(SudokuGame& game) { SudokuGameSerializer::AfterRead(game); }
};
