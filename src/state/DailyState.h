// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "save/State.h"

// The daily pizzas the player has won, and which day the daily grid in
// progress belongs to. Kept as one text record under its own key, beside
// the mode records rather than inside them, so that saves written before
// the daily existed read exactly as they did.
class DailyState : public State {
  public:
    // The store key of the record.
    static constexpr const char* KEY = "daily";
    // Where the board state keeps the daily grid in progress. The board
    // record's keys have only ever been mode ids (0..9), so an old save can
    // hold nothing here, and the grid inside still carries its real mode id,
    // which is what a load checks.
    static constexpr int32_t BOARD_KEY = 100;

    void Load(::Save& save) override;
    void Save(::Save& save) override;
    void Dispose() override {}

    // Records a win of the day (days since 1970-01-01) in seconds; a day
    // won again keeps its fastest time.
    void RecordWin(int64_t day, int32_t duration);
    bool IsWon(int64_t day) const { return _wins.count(day) != 0; }
    // The winning time of a day, if it was won.
    std::optional<int32_t> WinTime(int64_t day) const;
    // Every day's winning time, fastest first.
    std::vector<int32_t> BestTimes() const;
    // Days won in a row up to `today`: a streak still counts on a day not
    // yet played when the day before was won.
    int32_t CurrentStreak(int64_t today) const;
    int32_t LongestStreak() const;

    // The day of the grid kept under BOARD_KEY; none when there is none.
    std::optional<int64_t> boardDay() const { return _boardDay; }
    void SetBoardDay(std::optional<int64_t> day);

    // The record as text, and back; unreadable lines are skipped.
    std::string Write() const;
    void Read(const std::string& text);

  private:
    std::map<int64_t, int32_t> _wins;
    std::optional<int64_t> _boardDay;
    bool _changed = false;
};
