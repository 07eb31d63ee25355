// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/CustomState.h"

#include <algorithm>
#include <sstream>

#include "platform/PreferenceStore.h"
#include "state/TextRecord.h"

namespace {

// A puzzle's name in the record: 81 characters of dots and digits, never
// a space, so that a line of the record splits cleanly.
bool IsPuzzleLine(const std::string& line) {
    return line.size() == 81 && line.find_first_not_of(".123456789") == std::string::npos;
}

}  // namespace

void CustomState::Load(::Save& /*save*/) {
    _times.clear();
    Read(platform::PreferenceStore::Current().GetString(KEY));
    _changed = false;
}

void CustomState::Save(::Save& /*save*/) {
    // Only a change is written: most saves of the game change nothing here.
    if (!_changed) {
        return;
    }
    platform::PreferenceStore::Current().SetString(KEY, Write());
    _changed = false;
}

void CustomState::RecordWin(const std::string& line, int32_t duration) {
    if (!IsPuzzleLine(line) || duration < 0) {
        return;
    }
    std::vector<int32_t>& times = _times[line];
    times.insert(std::upper_bound(times.begin(), times.end(), duration), duration);
    if (times.size() > KEPT) {
        times.resize(KEPT);
    }
    _changed = true;
}

std::vector<int32_t> CustomState::BestTimes(const std::string& line) const {
    const auto it = _times.find(line);
    return it != _times.end() ? it->second : std::vector<int32_t>{};
}

std::string CustomState::Write() const {
    std::ostringstream out;
    out << "custom 1\n";
    for (const auto& [line, times] : _times) {
        for (int32_t duration : times) {
            out << "win " << line << " " << duration << "\n";
        }
    }
    return out.str();
}

void CustomState::Read(const std::string& text) {
    ForEachRecordLine(text, [this](const std::string& kind, std::istringstream& fields) {
        std::string line;
        int32_t duration = 0;
        if (kind == "win" && fields >> line >> duration && IsPuzzleLine(line) && duration >= 0) {
            RecordWin(line, duration);
        }
    });
}
