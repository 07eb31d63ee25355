// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A grid played through its session: every move one undo step, a carry one
// step from where it was taken to where it lands, and the history kept in
// the store beside the grid until the grid is won.
#include <gtest/gtest.h>

#include <memory>

#include "platform/MemoryPreferenceStore.h"
#include "puzzle/Modes.h"
#include "state/PlaySession.h"

namespace {

std::shared_ptr<SudokuGame> NewGame() {
    Modes::Initialize();
    Board clues(9, 9);
    clues(0, 0) = 5;
    clues(4, 4) = 9;
    return std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_HARD), clues);
}

const std::string KEY = MoveHistory::Key(Modes::SUDOKU_9x9_HARD);

TEST(PlaySession, APlacementThatClearsMarksIsOneStepThatOneUndoRestores) {
    platform::MemoryPreferenceStore store;
    PlaySession play(NewGame(), store);
    SudokuGame& game = play.game();
    play.Do(Move::ToggleMark(1, 0, 7));
    play.Do(Move::ToggleMark(3, 3, 7));
    play.Do(Move::ToggleMark(8, 2, 7));
    play.Do(Move::ToggleMark(8, 2, 4));
    const MoveHistory::Cells marked = MoveHistory::Capture(game);

    // The tile itself and the two marked peers.
    EXPECT_EQ(play.Do(Move::Place(2, 2, 7, true)).size(), 3u);
    EXPECT_TRUE(game.GetPencils(1, 0).empty());
    EXPECT_EQ(game.GetPencils(3, 3), std::vector<int32_t>{7});  // not a peer
    EXPECT_EQ(game.GetPencils(8, 2), std::vector<int32_t>{4});
    EXPECT_EQ(play.history().size(), 5u);

    play.Undo();
    EXPECT_EQ(MoveHistory::Capture(game), marked);
    play.Redo();
    EXPECT_EQ(game.Get(2, 2), 7);
    EXPECT_TRUE(game.GetPencils(1, 0).empty());
}

TEST(PlaySession, ACarryIsOneStepAndNoneWhenPutBack) {
    platform::MemoryPreferenceStore store;
    PlaySession play(NewGame(), store);
    SudokuGame& game = play.game();
    play.Do(Move::Place(1, 0, 3));
    ASSERT_EQ(play.history().size(), 1u);

    play.Hold();
    play.Do(Move::Lift(1, 0));
    // No undo while the topping is in the hand.
    EXPECT_TRUE(play.Undo().empty());
    play.Do(Move::Place(1, 0, 3));
    play.Release();
    EXPECT_EQ(play.history().size(), 1u);

    play.Hold();
    play.Do(Move::Lift(1, 0));
    play.Do(Move::Place(6, 6, 3));
    play.Release();
    ASSERT_EQ(play.history().size(), 2u);
    play.Undo();
    EXPECT_EQ(game.Get(1, 0), 3);
    EXPECT_EQ(game.Get(6, 6), 0);

    // Dropped outside the board: the removal alone is the step.
    play.Redo();
    play.Hold();
    play.Do(Move::Lift(6, 6));
    play.Release();
    ASSERT_EQ(play.history().size(), 3u);
    play.Undo();
    EXPECT_EQ(game.Get(6, 6), 3);
}

TEST(PlaySession, TheHistoryIsStoredWithEveryStepAndEndsWithTheWin) {
    platform::MemoryPreferenceStore store;
    const std::shared_ptr<SudokuGame> game = NewGame();
    {
        PlaySession play(game, store);
        play.Do(Move::Place(1, 0, 3));
        play.Do(Move::ToggleMark(2, 0, 4));
        play.Undo();
        // Refused moves make no step.
        play.Do(Move::Place(0, 0, 1));
        EXPECT_EQ(play.history().size(), 2u);
    }
    PlaySession resumed(game, store);
    EXPECT_EQ(resumed.history().size(), 2u);
    EXPECT_EQ(resumed.history().cursor(), 1u);
    resumed.Redo();
    EXPECT_EQ(game->GetPencils(2, 0), std::vector<int32_t>{4});

    resumed.Finish();
    EXPECT_FALSE(store.HasKey(KEY));
    EXPECT_FALSE(resumed.history().CanUndo());
    EXPECT_TRUE(resumed.Do(Move::Place(2, 0, 4)).empty());
    EXPECT_FALSE(store.HasKey(KEY));
}

}  // namespace
