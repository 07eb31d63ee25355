// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "save/State.h"

class BoardState;
class DailyState;
class HighscoreState;

// The player's statistics: per mode (and the daily pizza, under the daily's
// board key) the grids started and won, the hints taken, the winning times;
// the coins earned and spent and the toppings bought. A text record under a
// key of its own, so that the mode records keep exactly the fields they
// always had. Each count is written in the transaction of the write it
// counts: a kill never keeps one without the other.
class StatsState : public State {
  public:
    static constexpr const char* KEY = "stats";
    // How many of the latest winning times a mode keeps for its chart.
    static constexpr size_t RECENT = 20;

    struct ModeStats {
        int32_t started = 0;
        int32_t won = 0;
        int32_t hints = 0;
        // The sum of every winning time, for the average.
        int64_t totalTime = 0;
        std::optional<int32_t> best;
        // The latest winning times, oldest first, at most RECENT.
        std::vector<int32_t> recent;

        // Won out of started, in whole percent (0 with none started).
        int32_t WinRate() const;
        // Whole seconds, rounded; none before the first win.
        std::optional<int32_t> AverageTime() const;
        bool operator==(const ModeStats&) const = default;
    };

    void Load(::Save& save) override;
    void Save(::Save& save) override;
    void Dispose() override {}

    // A save from before the statistics: fills in what the other records
    // still tell (wins, best and average times from the best-time lists and
    // the daily, a grid in progress as one started). The order of old wins,
    // hints, coins and purchases were never kept and start from zero.
    bool absent() const { return _absent; }
    void Seed(const HighscoreState& highscore, const DailyState& daily, const BoardState& board);

    void CountStart(int32_t modeKey);
    void CountWin(int32_t modeKey, int32_t duration);
    void CountHint(int32_t modeKey);
    // A change of the balance: earned when positive, spent when negative.
    void CountCoins(int64_t delta);
    void CountToppingBought();

    // The mode's figures; zero for a mode never played.
    ModeStats Of(int32_t modeKey) const;
    int64_t coinsEarned() const { return _coinsEarned; }
    int64_t coinsSpent() const { return _coinsSpent; }
    int32_t toppingsBought() const { return _toppingsBought; }

    // Writes the record now when it changed: called inside the transaction
    // of the write a count belongs to.
    void Flush();

    std::string Write() const;
    // Unreadable lines are skipped.
    void Read(const std::string& text);

  private:
    ModeStats& Entry(int32_t modeKey);

    std::map<int32_t, ModeStats> _modes;
    int64_t _coinsEarned = 0;
    int64_t _coinsSpent = 0;
    int32_t _toppingsBought = 0;
    bool _changed = false;
    bool _absent = true;
};
