// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/StatsState.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "platform/PreferenceStore.h"
#include "state/BoardState.h"
#include "state/DailyState.h"
#include "state/HighscoreState.h"
#include "state/TextRecord.h"

namespace {

// Counts stop at the top of their range rather than wrap into negatives.
int32_t Plus(int32_t count, int32_t more) {
    // The sum is taken in 64 bits, so it cannot overflow before it is capped.
    return static_cast<int32_t>(
        std::min<int64_t>(int64_t{count} + more, std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t StatsState::ModeStats::WinRate() const {
    if (started <= 0) {
        return 0;
    }
    // Adding half the divisor rounds to the nearest percent: 2 won of 3 started gives (200 + 1) /
    // 3 = 67. The cap at 100 matters for a record read with more wins than starts, which Read
    // accepts.
    return static_cast<int32_t>(
        std::min<int64_t>(100, (int64_t{won} * 100 + started / 2) / started));
}

std::optional<int32_t> StatsState::ModeStats::AverageTime() const {
    if (won <= 0) {
        return std::nullopt;
    }
    // Rounded in the same way: 200 seconds over 3 wins gives (200 + 1) / 3 = 67.
    return static_cast<int32_t>((totalTime + won / 2) / won);
}

void StatsState::Load(::Save& /*save*/) {
    // Everything is reset first, because Read only sets what it finds a usable line for.
    _modes.clear();
    _coinsEarned = 0;
    _coinsSpent = 0;
    _toppingsBought = 0;
    const std::string text = platform::PreferenceStore::Current().GetString(KEY);
    // An empty text is what marks the record as absent, and StateManager then seeds it. A text
    // with only unreadable lines counts as present and is not seeded.
    _absent = text.empty();
    Read(text);
    _changed = false;
}

void StatsState::Save(::Save& /*save*/) {
    Flush();
}

void StatsState::Flush() {
    // Most saves of the game change nothing here.
    if (!_changed) {
        return;
    }
    platform::PreferenceStore::Current().SetString(KEY, Write());
    // Cleared only after the write, so further calls cost nothing until the next count. From here
    // on the record exists and is no longer absent.
    _changed = false;
    _absent = false;
}

void StatsState::Seed(const HighscoreState& highscore, const DailyState& daily,
                      const BoardState& board) {
    // Adds one list of winning times to a mode. The times are not put into `recent`, since the
    // lists do not tell the order in which they were won. It adds to what is there, so seeding
    // twice would count the wins twice.
    auto seed = [this](int32_t key, const std::vector<int32_t>& times) {
        if (times.empty()) {
            return;
        }
        ModeStats& entry = Entry(key);
        for (int32_t time : times) {
            entry.won = Plus(entry.won, 1);
            entry.totalTime += time;
            entry.best = std::min(entry.best.value_or(time), time);
        }
        entry.started = std::max(entry.started, entry.won);
    };
    for (const auto& [modeId, entry] : highscore.model().modeHighscore) {
        seed(modeId, entry.highscores);
    }
    seed(DailyState::BOARD_KEY, daily.BestTimes());
    // A grid in progress is one start on top of the wins: three known times and an open grid give
    // 4 started and 3 won.
    for (const auto& [key, game] : board.model().boards) {
        if (game != nullptr) {
            ModeStats& entry = Entry(key);
            entry.started = Plus(entry.started, 1);
        }
    }
    // Load has cleared the flag, so it is set here for the next Flush to store the seeded figures.
    _changed = true;
}

void StatsState::CountStart(int32_t modeKey) {
    ModeStats& entry = Entry(modeKey);
    entry.started = Plus(entry.started, 1);
    _changed = true;
}

void StatsState::CountWin(int32_t modeKey, int32_t duration) {
    // A negative duration counts as zero. It could otherwise bring totalTime below zero, and Read
    // drops a mode line with a negative total entirely.
    duration = std::max(duration, 0);
    ModeStats& entry = Entry(modeKey);
    entry.won = Plus(entry.won, 1);
    // A win always had its start; a grid begun before the statistics
    // existed did not count one.
    entry.started = std::max(entry.started, entry.won);
    entry.totalTime += duration;
    // With no best yet, value_or makes this win the best.
    entry.best = std::min(entry.best.value_or(duration), duration);
    entry.recent.push_back(duration);
    // The newest time is at the back, so the surplus goes from the front: a 21st time pushes out
    // the oldest one.
    if (entry.recent.size() > RECENT) {
        entry.recent.erase(entry.recent.begin(),
                           entry.recent.end() - static_cast<std::ptrdiff_t>(RECENT));
    }
    _changed = true;
}

void StatsState::CountHint(int32_t modeKey) {
    ModeStats& entry = Entry(modeKey);
    entry.hints = Plus(entry.hints, 1);
    _changed = true;
}

void StatsState::CountCoins(int64_t delta) {
    if (delta > 0) {
        _coinsEarned += delta;
    } else if (delta < 0) {
        // The delta is negative here, so subtracting it raises the sum: -30 adds 30 to the coins
        // spent.
        _coinsSpent -= delta;
    } else {
        // A change of zero leaves the record unmarked, so the Flush after it does not write for
        // it.
        return;
    }
    _changed = true;
}

void StatsState::CountToppingBought() {
    _toppingsBought = Plus(_toppingsBought, 1);
    _changed = true;
}

StatsState::ModeStats StatsState::Of(int32_t modeKey) const {
    // Looks the mode up without creating it: an entry made by merely asking would be written to
    // the record as a line of zeros.
    const auto it = _modes.find(modeKey);
    return it != _modes.end() ? it->second : ModeStats{};
}

StatsState::ModeStats& StatsState::Entry(int32_t modeKey) {
    // Creates a zeroed entry the first time a mode is counted.
    return _modes[modeKey];
}

std::string StatsState::Write() const {
    std::ostringstream out;
    out << "stats 1\n";
    out << "coins " << _coinsEarned << " " << _coinsSpent << "\n";
    out << "toppings " << _toppingsBought << "\n";
    for (const auto& [key, entry] : _modes) {
        // "mode 3 5 2 1 240 100 140 100" is mode 3 with 5 started, 2 won, 1 hint, 240 seconds in
        // total, a best of 100 and the recent times 140 and 100. No best is written as -1. The
        // recent times come last because their number varies; Read must take the fields in this
        // same order.
        out << "mode " << key << " " << entry.started << " " << entry.won << " " << entry.hints
            << " " << entry.totalTime << " " << entry.best.value_or(-1);
        for (int32_t time : entry.recent) {
            out << " " << time;
        }
        out << "\n";
    }
    return out.str();
}

void StatsState::Read(const std::string& text) {
    // The "stats 1" line matches none of the kinds and is passed over.
    ForEachRecordLine(text, [this](const std::string& kind, std::istringstream& fields) {
        if (kind == "coins") {
            int64_t earned = 0;
            int64_t spent = 0;
            // The fields go into locals first, so a damaged line leaves the members as they were.
            if (fields >> earned >> spent && earned >= 0 && spent >= 0) {
                _coinsEarned = earned;
                _coinsSpent = spent;
            }
        } else if (kind == "toppings") {
            int32_t bought = 0;
            if (fields >> bought && bought >= 0) {
                _toppingsBought = bought;
            }
        } else if (kind == "mode") {
            int32_t key = 0;
            ModeStats entry;
            int32_t best = -1;
            // All six figures must be readable and the counts not negative, or the whole line is
            // skipped. A negative best is allowed, as it stands for none.
            if (!(fields >> key >> entry.started >> entry.won >> entry.hints >> entry.totalTime >>
                  best) ||
                entry.started < 0 || entry.won < 0 || entry.hints < 0 || entry.totalTime < 0) {
                return;
            }
            if (best >= 0) {
                entry.best = best;
            }
            int32_t time = 0;
            // Stops at the end of the line or at the first field that is not a number; the times
            // read before it are kept.
            while (fields >> time) {
                if (time >= 0) {
                    entry.recent.push_back(time);
                }
            }
            if (entry.recent.size() > RECENT) {
                entry.recent.erase(entry.recent.begin(),
                                   entry.recent.end() - static_cast<std::ptrdiff_t>(RECENT));
            }
            // A later line for the same mode replaces an earlier one.
            _modes[key] = std::move(entry);
        }
    });
}
