// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "save/State.h"

// The winning times of the player's own puzzles, per puzzle (its line of
// 81 characters). A record of its own under its own key, as the daily's
// is: the mode records keep exactly the fields they always had, and a save
// written before custom puzzles existed reads as it did.
class CustomState : public State {
  public:
    // The store key of the record.
    static constexpr const char* KEY = "custom";
    // Where the board state keeps the custom grid in progress. The board
    // record's keys were mode ids (0..9) and then the daily's 100; nothing
    // else writes 101, and the grid under it carries the real mode id its
    // grade plays at, which is what a load checks.
    static constexpr int32_t BOARD_KEY = 101;
    // The times kept per puzzle, fastest first.
    static constexpr size_t KEPT = 5;

    void Load(::Save& save) override;
    void Save(::Save& save) override;
    void Dispose() override {}

    // Records a win of the puzzle `line` in seconds.
    void RecordWin(const std::string& line, int32_t duration);
    // The puzzle's winning times, fastest first.
    std::vector<int32_t> BestTimes(const std::string& line) const;

    // The record as text, and back; unreadable lines are skipped.
    std::string Write() const;
    void Read(const std::string& text);

  private:
    std::map<std::string, std::vector<int32_t>> _times;
    bool _changed = false;
};
