// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/Grid.h"
#include "puzzle/PuzzleGrade.h"

class ModeInfo;
class SudokuGame;

// A 9x9 puzzle the player brings: read from a line of 81 characters (1 to
// 9 a topping, 0 or a dot an empty tile, whitespace between them ignored,
// so a grid copied row by row reads too), then checked the way the
// generator's own grids are guaranteed to be: no clash, exactly one
// solution. The entry screen and the command line share this check, so
// both refuse a puzzle with the same words.
class CustomPuzzle {
  public:
    enum class Problem {
        Empty,
        WrongCharacter,
        WrongLength,
        Clash,
        NoSolution,
        SeveralSolutions,
    };

    struct Checked {
        // Set when the puzzle is refused; then nothing else is.
        std::optional<Problem> problem;
        // The player's words for the problem.
        std::string message;
        Board clues;
        PuzzleGrade grade;
        // The mode whose rules, stars and base reward the puzzle plays at.
        const ModeInfo* mode = nullptr;
        // The puzzle as 81 characters, empty tiles as dots: how the game
        // names it in its best times.
        std::string line;
    };

    static constexpr int32_t SIZE = 9;
    static constexpr int32_t TILES = SIZE * SIZE;

    CustomPuzzle() = delete;

    static Checked Check(std::string_view text);
    // The clues of a board as a line (x the column, rows one after another).
    static std::string LineOf(const Board& board);
    // The clues a game started from, as a line.
    static std::string LineOf(const SudokuGame& game);
    // What a grade pays and rates as: the mode whose players meet that
    // technique. Singles are Easy's, the intersections Medium's, pairs and
    // triples Hard's, the fish and the wing Very Hard's, and a puzzle that
    // needs trial Pro's.
    static int32_t ModeIdFor(const PuzzleGrade& grade);
    // The refusal as the player reads it; `detail` is the character or the
    // count the message names.
    static std::string Message(Problem problem, const std::string& detail = {});
};
