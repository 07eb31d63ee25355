// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "save/RecordCodec.h"
#include "save/State.h"

// Every winning time per mode, fastest first. Saved as the "highscore"
// record.
class HighscoreState : public State {
  public:
    // The key of the record in the preference store.
    static constexpr const char* RECORD = "highscore";

    class ModeHighscore {
      public:
        ModeHighscore() = default;  // for the record reader
        explicit ModeHighscore(int32_t id) : modeId(id) {}

        int32_t modeId = 0;
        // Whole seconds, ascending, duplicates kept.
        std::vector<int32_t> highscores;

        // Restores the ascending order of a list read from the save.
        void Validate();
    };

    class Model {
      public:
        std::map<int32_t, ModeHighscore> modeHighscore;

        void Validate();
    };

    void Load(::Save& save) override;
    void Save(::Save& save) override;
    void Dispose() override {}

    // The stored entry of the mode, or a new empty one that is not stored.
    ModeHighscore GetHighscores(int32_t modeId) const;
    void SubmitHighscore(int32_t modeId, int32_t duration);

    const Model& model() const { return _model; }

  private:
    Model _model;
};

template <>
struct record::Record<HighscoreState::ModeHighscore> {
    static constexpr const char* NAME = "HighscoreState+ModeHighscore";
    static auto Fields() {
        using M = HighscoreState::ModeHighscore;
        return std::tuple{Field("modeId", &M::modeId), Field("highscores", &M::highscores)};
    }
};

template <>
struct record::Record<HighscoreState::Model> {
    static constexpr const char* NAME = "HighscoreState+Model";
    static auto Fields() {
        return std::tuple{Field("modeHighscore", &HighscoreState::Model::modeHighscore)};
    }
};
