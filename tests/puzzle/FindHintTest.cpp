// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a hint tells: a wrong topping before anything else, a step that moves
// the game on (never one that only concerns marks the player never made),
// and the solution's topping where logic alone finds nothing.
#include <gtest/gtest.h>

#include "BoardText.h"
#include "puzzle/Hint.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"

namespace {

const std::vector<std::string> NAMES = {"tomato", "olive", "mushroom", "ham"};

SudokuGame Tutorial(const char* clues) {
    Modes::Initialize();
    return SudokuGame(*Modes::GetMode(Modes::SUDOKU_4x4_TUTORIAL), ParseBoard(4, clues));
}

TEST(FindHint, AWrongToppingComesFirstAndIsLifted) {
    // Two holes; the player put the wrong value in the second.
    SudokuGame game = Tutorial("1.34 3412 2143 432.");
    ASSERT_FALSE(game.Apply(Move::Place(3, 3, 2)).empty());
    const auto hint = FindHint(game, NAMES, false);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->kind, Hint::Kind::WrongTopping);
    EXPECT_EQ(hint->cells, (std::vector<SudokuLogic::Tile>{{3, 3}}));
    EXPECT_EQ(hint->sentence, "This olive does not belong here.");
    ASSERT_EQ(hint->moves.size(), 1u);
    EXPECT_EQ(hint->moves[0].kind, Move::Kind::Lift);
}

TEST(FindHint, AStepPlacesOrTakesOffTheMarksThePlayerMade) {
    SudokuGame game = Tutorial("1.34 3412 2143 4321");
    const auto hint = FindHint(game, NAMES, true);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->kind, Hint::Kind::Reasoned);
    ASSERT_EQ(hint->moves.size(), 1u);
    EXPECT_EQ(hint->moves[0].kind, Move::Kind::Place);
    EXPECT_EQ(hint->moves[0].value, 2);
    EXPECT_TRUE(hint->moves[0].clearPeerMarks);
    EXPECT_NE(hint->sentence.find("olive"), std::string::npos) << hint->sentence;
    // Played, the grid is solved; a full grid has no hint.
    for (const Move& m : hint->moves) {
        game.Apply(m);
    }
    EXPECT_EQ(FindHint(game, NAMES, true), std::nullopt);
}

TEST(FindHint, EveryHintFromTheStartSolvesTheGrid) {
    // Hints alone, applied one after another, finish the grid the way the
    // solution has it; each one changed something.
    SudokuGame game = Tutorial("1... ..1. .1.. ...1");
    for (int i = 0; i < 40 && !game.IsFull(); ++i) {
        const auto hint = FindHint(game, NAMES, true);
        ASSERT_TRUE(hint) << i;
        bool changed = false;
        for (const Move& m : hint->moves) {
            changed = !game.Apply(m).empty() || changed;
        }
        ASSERT_TRUE(changed) << hint->sentence;
    }
    EXPECT_TRUE(game.IsFull());
    EXPECT_TRUE(game.Valid());
    EXPECT_EQ(game.GetSnapshot().board, *game.GetSolution());
}

TEST(FindHint, WhereLogicFindsNothingTheSolutionGivesATile) {
    // No clue at all: no technique applies, the first solution decides.
    SudokuGame game = Tutorial(".... .... .... ....");
    const auto hint = FindHint(game, NAMES, false);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->kind, Hint::Kind::Reveal);
    ASSERT_EQ(hint->moves.size(), 1u);
    const Move& m = hint->moves[0];
    EXPECT_EQ(m.value, (*game.GetSolution())(m.x, m.y));
    EXPECT_NE(hint->sentence.find(NAMES[static_cast<size_t>(m.value - 1)]), std::string::npos);
}

}  // namespace
