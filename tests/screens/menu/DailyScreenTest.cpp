// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The daily pizza through the running game: the day's grid is the date's
// whatever the game has drawn before, and a day's grid in progress comes
// back after a restart as a mode's grid does.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/SudokuGame.h"
#include "screens/board/BoardScreenController.h"
#include "screens/menu/DailyScreenController.h"

namespace {

// 2024-03-05 12:00 UTC, a Tuesday.
constexpr int64_t TUESDAY_NOON = 1709640000;
constexpr CivilDate TUESDAY{2024, 3, 5};

GameHarness::Options OnTuesday(uint64_t seed, platform::PreferenceStore* store = nullptr) {
    GameHarness::Options options;
    options.utcSeconds = TUESDAY_NOON;
    options.seed = seed;
    options.store = store;
    return options;
}

// Home, the daily screen, and its play button; answers the board screen.
BoardScreenController* PlayToday(GameHarness& game) {
    game.Start();
    game.Advance(1.6f);
    game.Tap("DailyButton");
    game.Advance(0.6f);
    game.Tap("DailyUI/PlayButton");
    game.Advance(0.6f);
    return game.Controller<BoardScreenController>();
}

Board Clues(const SudokuGame& game) {
    Board clues(game.Width(), game.Height());
    for (int x = 0; x < game.Width(); ++x) {
        for (int y = 0; y < game.Height(); ++y) {
            clues(x, y) = game.IsClue(x, y) ? game.Get(x, y) : 0;
        }
    }
    return clues;
}

TEST(DailyScreen, TheDaysGridIsTheDatesOnEveryRunWhateverWasDrawnBefore) {
    Board first;
    {
        GameHarness game(OnTuesday(1));
        BoardScreenController* board = PlayToday(game);
        ASSERT_NE(board, nullptr);
        first = Clues(*board->game());
        EXPECT_EQ(board->game()->Mode(), &DailyPuzzle::ModeOf(TUESDAY));
    }
    EXPECT_EQ(first, DailyPuzzle::Generate(TUESDAY));
    GameHarness game(OnTuesday(987654321));
    BoardScreenController* board = PlayToday(game);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Clues(*board->game()), first);
}

TEST(DailyScreen, TheDaysGridInProgressComesBackAfterARestart) {
    platform::MemoryPreferenceStore store;
    int32_t x = -1;
    int32_t y = -1;
    int32_t value = 0;
    {
        GameHarness game(OnTuesday(1, &store));
        BoardScreenController* board = PlayToday(game);
        ASSERT_NE(board, nullptr);
        SudokuGame& played = *board->game();
        // A wrong-or-right topping on the first empty tile: kept either way.
        for (int i = 0; i < 81 && x < 0; ++i) {
            if (played.Get(i % 9, i / 9) == 0) {
                x = i % 9;
                y = i / 9;
            }
        }
        ASSERT_GE(x, 0);
        const Board* solution = played.GetSolution();
        ASSERT_NE(solution, nullptr);
        value = (*solution)(x, y);
        ASSERT_TRUE(played.Set(x, y, value));
        game.state().MarkBoardChanged();
        game.Advance(1.2f);
    }
    GameHarness game(OnTuesday(1, &store));
    game.Start();
    game.Advance(1.6f);
    game.Tap("DailyButton");
    game.Advance(0.6f);
    EXPECT_EQ(game.TextOf("DailyUI/PlayButton/Top/Caption"), "Resume today's pizza");
    game.Tap("DailyUI/PlayButton");
    game.Advance(0.6f);
    BoardScreenController* board = game.Controller<BoardScreenController>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->game()->Get(x, y), value);
    EXPECT_EQ(Clues(*board->game()), DailyPuzzle::Generate(TUESDAY));
    EXPECT_EQ(game.state().stats->Of(DailyState::BOARD_KEY).started, 1)
        << "resuming is not a new start";
}

}  // namespace
