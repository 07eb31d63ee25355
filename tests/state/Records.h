// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "state/BoardState.h"
#include "state/HighscoreState.h"

// Small records shared by the codec tests and the golden vectors.
namespace records {

// A 4x4 tutorial game with clues, one value of the player's, marks added in
// the order 3, 1, 2 and some play time.
inline std::shared_ptr<SudokuGame> TutorialGame() {
    Modes::Initialize();
    Board clues(4, 4);
    clues(0, 0) = 1;
    clues(1, 1) = 3;
    clues(3, 2) = 2;
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_4x4_TUTORIAL), clues);
    game->Set(2, 0, 4);
    game->AddPencil(2, 2, 3);
    game->AddPencil(2, 2, 1);
    game->AddPencil(2, 2, 2);
    game->AddPencil(0, 3, 4);
    game->SetDuration(125);
    return game;
}

inline BoardState::Model Board4x4() {
    BoardState::Model model;
    model.boards[Modes::SUDOKU_4x4_TUTORIAL] = TutorialGame();
    return model;
}

inline HighscoreState::Model Highscores() {
    HighscoreState::Model model;
    model.modeHighscore[4] = HighscoreState::ModeHighscore(4);
    model.modeHighscore[4].highscores = {250, 300, 300};
    model.modeHighscore[6] = HighscoreState::ModeHighscore(6);
    model.modeHighscore[6].highscores = {1000};
    return model;
}

// The five stored fields of a game, to compare games.
struct GameFields {
    std::vector<int32_t> board;
    std::vector<bool> clues;
    std::vector<std::vector<int32_t>> pencil;
    int32_t width = 0;
    int32_t height = 0;
    int32_t duration = 0;
    int32_t modeId = 0;
    bool operator==(const GameFields&) const = default;
};

inline GameFields Fields(const SudokuGame& game) {
    GameFields fields;
    fields.width = game.Width();
    fields.height = game.Height();
    fields.duration = game.Duration();
    fields.modeId = game.Mode() != nullptr ? game.Mode()->id : -1;
    for (int32_t x = 0; x < game.Width(); ++x) {
        for (int32_t y = 0; y < game.Height(); ++y) {
            fields.board.push_back(game.Get(x, y));
            fields.clues.push_back(game.IsClue(x, y));
            fields.pencil.push_back(game.GetPencils(x, y));
        }
    }
    return fields;
}

}  // namespace records
