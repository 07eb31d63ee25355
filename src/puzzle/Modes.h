// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/ModeInfo.h"

// The fixed table of play modes, indexed by mode id. Saved boards and best
// times are keyed by these ids, so they never change.
class Modes {
  public:
    Modes() = delete;

    static constexpr int32_t SUDOKU_4x4_TUTORIAL = 2;
    static constexpr int32_t SUDOKU_9x9_EASY = 3;
    static constexpr int32_t SUDOKU_9x9_MEDIUM = 4;
    static constexpr int32_t SUDOKU_9x9_HARD = 5;
    static constexpr int32_t SUDOKU_9x9_VERY_HARD = 6;
    static constexpr int32_t SUDOKU_9x9_EXPERT = 7;

    static constexpr int32_t MODE_SLOTS = 10;

    // The table; slots 0, 1, 8 and 9 stay empty. It is data: built once,
    // before the game starts, and never changed, so records handed out stay
    // valid for the whole run.
    static const std::array<std::unique_ptr<const ModeInfo>, MODE_SLOTS> modes;
    // The ids offered on the mode select screen, in display order.
    static constexpr std::array<int32_t, 5> availableModes{SUDOKU_9x9_EASY, SUDOKU_9x9_MEDIUM,
                                                           SUDOKU_9x9_HARD, SUDOKU_9x9_VERY_HARD,
                                                           SUDOKU_9x9_EXPERT};

    // The start-up step that brings the table up. The table is constant and
    // exists from the start, so this does nothing; it keeps the start-up
    // order readable where the game calls it.
    static void Initialize() {}

    // The record with that id, or null for an id outside 0..9 or an empty slot.
    static const ModeInfo* GetMode(int32_t id);
    // The records of availableModes, in that order.
    static std::vector<const ModeInfo*> GetAvailableModes();
    // The position of modeId in availableModes, or -1.
    static int32_t GetRank(int32_t modeId);
    // The star rating 0..4 of a grid of mode id solved in duration seconds:
    // 0 for a duration of 0, 3 for an id that names no mode.
    static int32_t GetStar(int32_t id, int32_t duration);
};
