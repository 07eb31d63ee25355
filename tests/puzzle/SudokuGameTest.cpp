// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "BoardText.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"

namespace {

using Tile = SudokuLogic::Tile;

// Checks the rules of a game in play: which cells can change, how pencil marks behave, what counts
// as a conflict or a finished group, and how a stored game is loaded. Most tests start from a
// small 4x4 board made by Tutorial, where the results can be worked out by hand. Coordinates are x
// first and then y, both from 0, so (2, 1) is the third cell of the second row. The spaces in
// board strings only separate the rows for the reader.
constexpr const char* PUZZLE_4x4 = "1... ..1. .1.. ...1";

class SudokuGameTest : public testing::Test {
  protected:
    // Modes must be set up before Tutorial or a test looks one up with GetMode.
    void SetUp() override { Modes::Initialize(); }

    static SudokuGame Tutorial(const char* clues = PUZZLE_4x4) {
        return SudokuGame(*Modes::GetMode(Modes::SUDOKU_4x4_TUTORIAL), ParseBoard(4, clues));
    }
};

TEST_F(SudokuGameTest, NewGameTakesItsCluesAndMode) {
    SudokuGame game = Tutorial();
    EXPECT_EQ(game.Width(), 4);
    EXPECT_EQ(game.Height(), 4);
    // Compared as pointers: the game refers to the shared mode entry and does not hold its own
    // copy.
    EXPECT_EQ(game.Mode(), Modes::GetMode(2));
    EXPECT_EQ(game.Logic(), Modes::GetMode(2)->logic.get());
    EXPECT_EQ(game.Duration(), 0);
    EXPECT_TRUE(game.IsClue(0, 0));
    EXPECT_TRUE(game.IsClue(2, 1));
    EXPECT_FALSE(game.IsClue(1, 0));
    EXPECT_EQ(game.Get(2, 1), 1);
    EXPECT_EQ(game.CountTile(1), 4);
    EXPECT_EQ(game.CountTile(0), 12);  // the empty cells
}

TEST_F(SudokuGameTest, SetRefusesCluesAndClearsOnlyTheCellsOwnMarks) {
    SudokuGame game = Tutorial();
    ASSERT_TRUE(game.AddPencil(1, 0, 3));
    ASSERT_TRUE(game.AddPencil(3, 0, 3));

    // A refused Set returns false and leaves the clue as it was.
    EXPECT_FALSE(game.Set(0, 0, 4));
    EXPECT_EQ(game.Get(0, 0), 1);

    EXPECT_TRUE(game.Set(1, 0, 3));
    EXPECT_EQ(game.Get(1, 0), 3);
    EXPECT_TRUE(game.GetPencils(1, 0).empty());
    // A mark of the same value in the same row stays: no rule is applied.
    EXPECT_EQ(game.GetPencils(3, 0), std::vector<int32_t>{3});

    ASSERT_TRUE(game.Set(1, 0, 0));
    EXPECT_EQ(game.Get(1, 0), 0);
    ASSERT_TRUE(game.AddPencil(1, 0, 2));
    // The cell is already empty, yet setting 0 succeeds and still clears its marks.
    EXPECT_TRUE(game.Set(1, 0, 0));
    EXPECT_TRUE(game.GetPencils(1, 0).empty());
}

TEST_F(SudokuGameTest, PencilMarksKeepInsertionOrderWithoutRepeats) {
    SudokuGame game = Tutorial();
    EXPECT_TRUE(game.AddPencil(1, 0, 3));
    EXPECT_TRUE(game.AddPencil(1, 0, 1));
    EXPECT_TRUE(game.AddPencil(1, 0, 2));
    EXPECT_FALSE(game.AddPencil(1, 0, 1));
    EXPECT_EQ(game.GetPencils(1, 0), (std::vector<int32_t>{3, 1, 2}));

    game.RemovePencil(1, 0, 1);
    game.RemovePencil(1, 0, 4);  // absent: nothing happens
    EXPECT_EQ(game.GetPencils(1, 0), (std::vector<int32_t>{3, 2}));

    // Toggle returns true for removing as well as for adding, so the result means that something
    // changed, not that the mark is now there.
    EXPECT_TRUE(game.TogglePencil(1, 0, 3));  // removed
    EXPECT_TRUE(game.TogglePencil(1, 0, 4));  // added
    EXPECT_EQ(game.GetPencils(1, 0), (std::vector<int32_t>{2, 4}));

    game.ClearPencil(1, 0);
    EXPECT_TRUE(game.GetPencils(1, 0).empty());

    // Marks are not limited to the board's values.
    EXPECT_TRUE(game.AddPencil(1, 0, 42));
}

TEST_F(SudokuGameTest, MarksGoOnlyOnEmptyCells) {
    SudokuGame game = Tutorial();
    EXPECT_FALSE(game.AddPencil(0, 0, 2));  // clue
    ASSERT_TRUE(game.Set(1, 0, 2));
    EXPECT_FALSE(game.AddPencil(1, 0, 3));
    // Toggle follows the same rule as AddPencil and cannot be used to get a mark onto a filled
    // cell.
    EXPECT_FALSE(game.TogglePencil(1, 0, 3));
    EXPECT_TRUE(game.GetPencils(1, 0).empty());
}

TEST_F(SudokuGameTest, RemoveAllEmptiesPlayerCellsAndMarksButKeepsCluesAndTime) {
    SudokuGame game = Tutorial();
    game.SetDuration(77);
    game.Set(1, 0, 2);
    game.AddPencil(2, 0, 4);
    game.RemoveAll();
    EXPECT_EQ(game.Get(1, 0), 0);
    EXPECT_TRUE(game.GetPencils(2, 0).empty());
    EXPECT_EQ(game.Get(0, 0), 1);
    // The same 12 empty cells as in a new game, so nothing but the four clues is left.
    EXPECT_EQ(game.CountTile(0), 12);
    EXPECT_EQ(game.Duration(), 77);
}

TEST_F(SudokuGameTest, ConflictsListBothCellsOfEachPairXOuter) {
    // The board is built in place with a single clue, 5 in the top left corner, so the only
    // possible conflict is the one made below.
    SudokuGame game(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), [] {
        Board clues(9, 9, 0);
        clues(0, 0) = 5;
        return clues;
    }());
    EXPECT_TRUE(game.GetConflicts().empty());
    // Shares row 0 with the clue, which makes both cells conflict, the clue included.
    ASSERT_TRUE(game.Set(4, 0, 5));
    ASSERT_TRUE(game.Set(2, 3, 7));  // a lone value never conflicts
    const auto conflicts = game.GetConflicts();
    ASSERT_EQ(conflicts.size(), 2u);
    EXPECT_EQ(conflicts[0].x, 0);
    EXPECT_EQ(conflicts[0].y, 0);
    EXPECT_EQ(conflicts[1].x, 4);
    EXPECT_EQ(conflicts[1].y, 0);
    EXPECT_FALSE(game.Valid());
}

TEST_F(SudokuGameTest, FullValidBoardAndCompletedGroups) {
    SudokuGame game = Tutorial("1234 3412 2143 432.");
    EXPECT_FALSE(game.IsFull());
    ASSERT_TRUE(game.Set(3, 3, 1));
    EXPECT_TRUE(game.IsFull());
    EXPECT_TRUE(game.Valid());
    // Row 3, column 3 and the bottom-right box.
    EXPECT_EQ(game.GetCompletedGroup(3, 3).size(), 12u);
    EXPECT_EQ(game.GetCompletedGroup(3, 3)[0], Tile(0, 3));
}

TEST_F(SudokuGameTest, SolutionComesFromTheCluesAloneAndIsCached) {
    // Only the first two cells are open, and the clues force 1 and 2 there.
    SudokuGame game = Tutorial("..34 3412 2143 4321");
    ASSERT_TRUE(game.Set(0, 0, 4));  // the player's wrong value plays no part
    const Board* solution = game.GetSolution();
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(*solution, ParseBoard(4, "1234 3412 2143 4321"));
    // The same address shows that the board was not solved again, and a pointer handed out earlier
    // still holds.
    EXPECT_EQ(game.GetSolution(), solution);

    SudokuGame unsolvable = Tutorial("11.. .... .... ....");
    // Two equal clues in one row leave no solution, which is reported as a null pointer.
    EXPECT_EQ(unsolvable.GetSolution(), nullptr);
}

TEST_F(SudokuGameTest, LoadRestoresTheModeOrRefusesUnknownModesAndMisfitGrids) {
    SudokuGame game = Tutorial();
    const Board* solution = game.GetSolution();
    ASSERT_NE(solution, nullptr);
    EXPECT_TRUE(game.Load());
    EXPECT_EQ(game.Mode(), Modes::GetMode(2));
    // Loading a game again keeps the solution handed out.
    EXPECT_EQ(game.GetSolution(), solution);

    // The ids just outside the playable range of 2 to 7, and some further off. After a refused
    // load the game has no mode at all.
    for (int32_t modeId : {0, 1, 8, 9, -1, 10}) {
        SudokuGame::Snapshot saved = Tutorial().GetSnapshot();
        saved.modeId = modeId;
        SudokuGame stored(saved);
        EXPECT_FALSE(stored.Load()) << modeId;
        EXPECT_EQ(stored.Mode(), nullptr);
    }

    // A 4x4 record claiming a 9x9 mode would be read outside its cells.
    SudokuGame::Snapshot misfit = Tutorial().GetSnapshot();
    misfit.modeId = Modes::SUDOKU_9x9_HARD;
    EXPECT_FALSE(SudokuGame(misfit).Load());

    // The marks grid is one row short, 4x3 for a 4x4 board, while the rest fits. Replacing just
    // that grid below makes the load succeed, so its size alone was the reason for the refusal.
    SudokuGame::Snapshot saved{ParseBoard(4, PUZZLE_4x4), Grid<bool>(4, 4, false),
                               Grid<std::vector<int32_t>>(4, 3), Modes::SUDOKU_4x4_TUTORIAL, 0};
    EXPECT_FALSE(SudokuGame(saved).Load());
    saved.pencil = Grid<std::vector<int32_t>>(4, 4);
    SudokuGame loaded(saved);
    EXPECT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.Logic(), Modes::GetMode(2)->logic.get());
}

}  // namespace
