// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/HighscoreState.h"

#include <algorithm>

#include "save/Save.h"

// Keeps a list of winning times per mode, ascending after a load and after each submitted time,
// since both go through Validate. A missing record loads as an empty model.
void HighscoreState::ModeHighscore::Validate() {
    std::vector<int32_t> sorted = highscores;
    std::stable_sort(sorted.begin(), sorted.end());
    highscores = std::move(sorted);
}

void HighscoreState::Model::Validate() {
    for (auto& [modeId, entry] : modeHighscore) {
        entry.Validate();
    }
}

void HighscoreState::Load(::Save& save) {
    _model = save.Load<Model>(RECORD).value_or(Model());
    _model.Validate();
}

void HighscoreState::Save(::Save& save) {
    save.Store(RECORD, _model);
}

HighscoreState::ModeHighscore HighscoreState::GetHighscores(int32_t modeId) const {
    auto it = _model.modeHighscore.find(modeId);
    return it != _model.modeHighscore.end() ? it->second : ModeHighscore(modeId);
}

void HighscoreState::SubmitHighscore(int32_t modeId, int32_t duration) {
    // Works on a copy, so the entry must be put back into the map below; for a mode's first win
    // that also creates it.
    ModeHighscore entry = GetHighscores(modeId);
    entry.highscores.push_back(duration);
    entry.Validate();
    _model.modeHighscore[modeId] = std::move(entry);
}
