// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/Modes.h"

#include "platform/Translate.h"
#include "puzzle/Sudoku4x4Logic.h"
#include "puzzle/Sudoku9x9Logic.h"

namespace {

// Builds the fixed table of play modes and answers lookups on it. MakeMode fills one record from
// its arguments, BuildModes places the records by mode id and stamps each with its slot index, and
// the result initialises Modes::modes. GetMode checks the range of an id before it reads the
// table, and GetAvailableModes and GetStar go through it. The table owns the records, so callers
// receive plain pointers and must not delete them.
std::unique_ptr<ModeInfo> MakeMode(const char* name, std::unique_ptr<SudokuLogic> logic,
                                   float difficulty, std::array<int32_t, 4> starDuration,
                                   int32_t baseCoin, float decayPerSecond, float decayStartAt) {
    auto mode = std::make_unique<ModeInfo>();
    mode->name = name;
    mode->logic = std::move(logic);
    mode->difficulty = difficulty;
    mode->starDuration = starDuration;
    mode->baseCoin = baseCoin;
    mode->maxSpeedBonusPercentage = 150;
    mode->speedBonusDecayPerSecond = decayPerSecond;
    mode->speedBonusDecayStartAt = decayStartAt;
    return mode;
}

std::array<std::unique_ptr<const ModeInfo>, Modes::MODE_SLOTS> BuildModes() {
    // Records stay mutable in this array so that their ids can still be written; the finished
    // table holds them as const.
    std::array<std::unique_ptr<ModeInfo>, Modes::MODE_SLOTS> modes;
    modes[Modes::SUDOKU_4x4_TUTORIAL] =
        MakeMode(platform::TrNoop("Tutorial"), std::make_unique<Sudoku4x4Logic>(), 0.0f,
                 {100000, 120, 100, 85}, 75, 1.0f, 60.0f);
    modes[Modes::SUDOKU_9x9_EASY] = MakeMode("Easy", std::make_unique<Sudoku9x9Logic>(), 0.0f,
                                             {100000, 120, 100, 85}, 75, 1.0f, 60.0f);
    modes[Modes::SUDOKU_9x9_MEDIUM] = MakeMode("Medium", std::make_unique<Sudoku9x9Logic>(), 0.5f,
                                               {100000, 280, 213, 200}, 250, 0.5f, 120.0f);
    modes[Modes::SUDOKU_9x9_HARD] = MakeMode("Hard", std::make_unique<Sudoku9x9Logic>(), 0.75f,
                                             {100000, 520, 325, 280}, 500, 0.25f, 240.0f);
    modes[Modes::SUDOKU_9x9_VERY_HARD] =
        MakeMode("Very Hard", std::make_unique<Sudoku9x9Logic>(), 0.875f, {100000, 732, 493, 455},
                 750, 0.125f, 360.0f);
    modes[Modes::SUDOKU_9x9_EXPERT] = MakeMode("Pro", std::make_unique<Sudoku9x9Logic>(), 0.95f,
                                               {100000, 1478, 581, 500}, 1000, 0.1f, 360.0f);
    std::array<std::unique_ptr<const ModeInfo>, Modes::MODE_SLOTS> table;
    for (int32_t i = 0; i < Modes::MODE_SLOTS; ++i) {
        // Slots without a mode hold null and get no id. Taking the id from the index keeps record
        // and slot in agreement.
        if (modes[i]) {
            modes[i]->id = i;
        }
        table[i] = std::move(modes[i]);
    }
    return table;
}

}  // namespace

const std::array<std::unique_ptr<const ModeInfo>, Modes::MODE_SLOTS> Modes::modes = BuildModes();

const ModeInfo* Modes::GetMode(int32_t id) {
    if (id < 0 || id >= MODE_SLOTS) {
        return nullptr;
    }
    return modes[id].get();
}

std::vector<const ModeInfo*> Modes::GetAvailableModes() {
    std::vector<const ModeInfo*> result;
    result.reserve(std::size(availableModes));
    // Each listed id has a record in BuildModes, so no null enters the result. An id added to the
    // list needs a record there too.
    for (int32_t id : availableModes) {
        result.push_back(GetMode(id));
    }
    return result;
}

// The tutorial is not in the list, so it ranks -1; Easy ranks 0 and Pro 4.
int32_t Modes::GetRank(int32_t modeId) {
    for (size_t i = 0; i < availableModes.size(); ++i) {
        if (availableModes[i] == modeId) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t Modes::GetStar(int32_t id, int32_t duration) {
    if (duration == 0) {
        return 0;
    }
    const ModeInfo* mode = GetMode(id);
    if (mode == nullptr) {
        return 3;  // an id outside the table rates like an empty slot instead of reading past it
    }
    // The thresholds must descend: the index of the first one shorter than the duration is the
    // rating. On Easy, 110 seconds passes 100000 and 120 and stops at 100, which gives 2. A time
    // equal to a threshold still earns the better rating, so 85 seconds gives 4.
    for (int32_t i = 0; i < static_cast<int32_t>(mode->starDuration.size()); ++i) {
        if (mode->starDuration[i] < duration) {
            return i;
        }
    }
    return static_cast<int32_t>(mode->starDuration.size());
}
