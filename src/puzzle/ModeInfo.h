// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "puzzle/SudokuLogic.h"

// One play mode: grid rules, generator difficulty, star limits and reward
// parameters. Records live in the mode table (Modes) and are shared by
// reference with every game of the mode.
class ModeInfo {
  public:
    ModeInfo() = default;

    // The mode id; equals the record's index in the mode table.
    int32_t id = 0;
    // Display name, shown as the title of the mode and board screens.
    std::string name;
    // The rules of the mode's grid size, owned by the record.
    std::unique_ptr<SudokuLogic> logic;
    // Generator difficulty: 0 aims at MaxClue clues, 1 at MinClue.
    float difficulty = 0;
    // Star thresholds in seconds (see Modes::GetStar).
    std::array<int32_t, 4> starDuration{};
    // Coins of the reward before bonuses.
    int32_t baseCoin = 0;
    // Speed bonus in percent of baseCoin within speedBonusDecayStartAt seconds.
    int32_t maxSpeedBonusPercentage = 0;
    // Percentage points per second beyond speedBonusDecayStartAt.
    float speedBonusDecayPerSecond = 0;
    // Seconds of play after which the per-second change starts.
    float speedBonusDecayStartAt = 0;
};
