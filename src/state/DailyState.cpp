// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/DailyState.h"

#include <algorithm>
#include <sstream>

#include "platform/PreferenceStore.h"
#include "state/TextRecord.h"

// Keeps one winning time per day in a map ordered by day, with the day of the grid in progress,
// and turns both into text lines and back. Load empties the state before calling Read, because
// Read adds to what is there. RecordWin and SetBoardDay raise _changed, which Save needs to see
// before it writes and clears afterwards. The streaks are not stored but worked out from the day
// numbers, where neighbouring days differ by one.
void DailyState::Load(::Save& /*save*/) {
    _wins.clear();
    _boardDay.reset();
    Read(platform::PreferenceStore::Current().GetString(KEY));
    _changed = false;
}

void DailyState::Save(::Save& /*save*/) {
    // Only a change is written: the record rides along with every save of
    // the game, and most of those change nothing here.
    if (!_changed) {
        return;
    }
    platform::PreferenceStore::Current().SetString(KEY, Write());
    _changed = false;
}

void DailyState::RecordWin(int64_t day, int32_t duration) {
    // emplace leaves an existing entry alone, so a second win of the day reaches the min below.
    auto [it, inserted] = _wins.emplace(day, duration);
    if (!inserted) {
        it->second = std::min(it->second, duration);
    }
    _changed = true;
}

std::optional<int32_t> DailyState::WinTime(int64_t day) const {
    const auto it = _wins.find(day);
    return it != _wins.end() ? std::optional<int32_t>(it->second) : std::nullopt;
}

std::vector<int32_t> DailyState::BestTimes() const {
    std::vector<int32_t> times;
    for (const auto& [day, duration] : _wins) {
        times.push_back(duration);
    }
    std::sort(times.begin(), times.end());
    return times;
}

int32_t DailyState::CurrentStreak(int64_t today) const {
    // With today 10 not won but 9 and 8 won, counting starts at 9 and gives 2; with 9 not won
    // either, it gives 0.
    int64_t day = IsWon(today) ? today : today - 1;
    int32_t streak = 0;
    while (IsWon(day)) {
        ++streak;
        --day;
    }
    return streak;
}

int32_t DailyState::LongestStreak() const {
    int32_t longest = 0;
    int32_t run = 0;
    int64_t previous = 0;
    for (const auto& [day, duration] : _wins) {
        // Relies on the map's ascending days: wins on 5, 6 and 8 give runs of 1, 2 and 1, so the
        // longest is 2.
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
        previous = day;
    }
    return longest;
}

void DailyState::SetBoardDay(std::optional<int64_t> day) {
    if (_boardDay != day) {
        _boardDay = day;
        _changed = true;
    }
}

std::string DailyState::Write() const {
    std::ostringstream out;
    out << "daily 1\n";
    if (_boardDay) {
        out << "board " << *_boardDay << "\n";
    }
    for (const auto& [day, duration] : _wins) {
        out << "win " << day << " " << duration << "\n";
    }
    return out.str();
}

void DailyState::Read(const std::string& text) {
    ForEachRecordLine(text, [this](const std::string& kind, std::istringstream& fields) {
        int64_t day = 0;
        if (kind == "board" && fields >> day) {
            _boardDay = day;
        } else if (kind == "win") {
            int32_t duration = 0;
            if (fields >> day >> duration && duration >= 0) {
                _wins[day] = duration;
            }
        }
    });
}
