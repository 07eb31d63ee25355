// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hints on the play screen, through the running game: a first tap shows the
// hint (its tiles and sentence), a second applies it as one undoable step
// and takes its price in the same write; too few coins and the button says
// so; the count reaches the result popup and survives a restart.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/ui/Text.h"
#include "platform/MemoryPreferenceStore.h"
#include "puzzle/Modes.h"
#include "screens/board/HintView.h"
#include "screens/board/ResultPopup.h"
#include "state/PlaySession.h"

using namespace board_test;

namespace {

// Looks up the finished grid, so a test can pick a topping known to be right for a tile, or wrong
// for its neighbour.
int V(int x, int y) {
    return Solved(9)(x, y);
}

// Starts from the finished grid and empties just the listed tiles (0 is empty), so the number of
// holes is the number of right placements left to win.
Board WithHoles(std::initializer_list<std::pair<int, int>> holes) {
    Board b = Solved(9);
    for (auto [x, y] : holes) {
        b(x, y) = 0;
    }
    return b;
}

std::string Caption(BoardFixture& f) {
    return f.ui().sceneObject()->GetComponent<HintView>()->captionText->text;
}

// A hidden banner reads as an empty string whatever text it still holds, so comparing with ""
// checks that no sentence is on screen.
std::string Sentence(BoardFixture& f) {
    const HintView* view = f.ui().sceneObject()->GetComponent<HintView>();
    return view->bannerGO->activeSelf() ? view->bannerText->text : std::string();
}

bool Pointed(BoardFixture& f, int x, int y) {
    return f.ui().GetTileView(x, y)->selectedGO->activeSelf();
}

TEST(Hint, AWrongToppingIsPointedAtThenLiftedForItsPriceAsOneUndoableStep) {
    BoardFixture f;
    // The third hole at (5, 5) stays empty, so the two drags below do not fill the grid.
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}, {1, 0}, {5, 5}}));
    // (0, 0) and (1, 0) swapped: both wrong, the first in reading order
    // (columns first) is pointed at.
    f.DragTo(f.Tray(V(1, 0)), f.Tile(0, 0));
    f.DragTo(f.Tray(V(0, 0)), f.Tile(1, 0));
    // Balance and history are read after both drags, so the differences checked below come from
    // the hint alone.
    const int32_t coins = f.state().coin->GetCoins();
    ASSERT_GE(coins, BoardScreenController::HINT_COST);
    const size_t steps = c.history().size();
    EXPECT_EQ(Caption(f), "Hint 25");

    f.driver().Tap("HintButton");
    ASSERT_TRUE(c.shownHint().has_value());
    EXPECT_EQ(c.shownHint()->kind, Hint::Kind::WrongTopping);
    EXPECT_TRUE(Pointed(f, 0, 0));
    EXPECT_FALSE(Pointed(f, 1, 0));
    EXPECT_NE(Sentence(f).find("does not belong here"), std::string::npos) << Sentence(f);
    EXPECT_EQ(Caption(f), "Apply 25");
    // Seeing it is free.
    EXPECT_EQ(f.state().coin->GetCoins(), coins);

    f.driver().Tap("HintButton");
    EXPECT_EQ(c.game()->Get(0, 0), 0);
    // One hint lifts one topping: the other misplaced one stays where it was dragged.
    EXPECT_EQ(c.game()->Get(1, 0), V(0, 0));
    EXPECT_EQ(f.state().coin->GetCoins(), coins - BoardScreenController::HINT_COST);
    EXPECT_EQ(c.history().size(), steps + 1);
    EXPECT_EQ(c.hintsUsed(), 1);
    EXPECT_EQ(Sentence(f), "");
    EXPECT_FALSE(Pointed(f, 0, 0));

    // The step is undone like any other; the coins stay spent.
    f.driver().Tap("UndoButton");
    // Undo puts the wrong topping back rather than leaving the tile empty.
    EXPECT_EQ(c.game()->Get(0, 0), V(1, 0));
    EXPECT_EQ(f.state().coin->GetCoins(), coins - BoardScreenController::HINT_COST);
}

TEST(Hint, AShownHintGoesWhenThePlayerPlaysOnAndCostsNothing) {
    BoardFixture f;
    // Nothing is misplaced here, only missing, so the hint is a reasoned one and not a wrong
    // topping.
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}, {4, 4}}));
    const int32_t coins = f.state().coin->GetCoins();
    f.driver().Tap("HintButton");
    ASSERT_TRUE(c.shownHint().has_value());
    EXPECT_EQ(c.shownHint()->kind, Hint::Kind::Reasoned);
    EXPECT_FALSE(Sentence(f).empty());
    // A tap on another tile is enough to drop the hint; no topping is placed.
    f.driver().Tap(f.Tile(4, 4));
    EXPECT_FALSE(c.shownHint().has_value());
    EXPECT_EQ(Sentence(f), "");
    EXPECT_EQ(Caption(f), "Hint 25");
    EXPECT_EQ(f.state().coin->GetCoins(), coins);
    EXPECT_EQ(c.hintsUsed(), 0);
}

TEST(Hint, WithTooFewCoinsTheButtonSaysSoAndShowsNothing) {
    BoardFixture f;
    // Takes all but 10 coins before the screen opens. The caption then names the full price of 25,
    // not the 15 missing.
    f.state().coin->DecreaseCoin(f.state().coin->GetCoins() - 10);
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}, {4, 4}}));
    EXPECT_EQ(Caption(f), "Need 25");
    f.driver().Tap("HintButton");
    EXPECT_FALSE(c.shownHint().has_value());
    EXPECT_EQ(Sentence(f), "");
    EXPECT_EQ(f.state().coin->GetCoins(), 10);
}

TEST(Hint, TheLastHintWinsTheGridAndTheResultCountsItAfterARestart) {
    // Declared outside the inner block, the store outlives the first fixture and carries its state
    // into the second, which stands for the restart.
    platform::MemoryPreferenceStore store;
    const Board clues = WithHoles({{0, 0}, {8, 8}});
    int32_t coins = 0;
    {
        BoardFixture f(540, 960, 1.0f / 60, &store);
        // Two holes take two hints: one applied before the restart, one after it.
        f.Open(Modes::SUDOKU_9x9_EASY, clues);
        f.driver().Tap("HintButton");
        f.driver().Tap("HintButton");
        EXPECT_EQ(f.controller()->hintsUsed(), 1);
        coins = f.state().coin->GetCoins();
        f.driver().Advance(0.1f);
    }
    BoardFixture f(540, 960, 1.0f / 60, &store);
    EXPECT_EQ(f.state().coin->GetCoins(), coins);
    SudokuGame* saved = f.state().board->GetCurrentBoard(Modes::SUDOKU_9x9_EASY);
    ASSERT_NE(saved, nullptr);
    // Opens a copy, so play on the screen works on a game object separate from the one the board
    // state returned.
    BoardScreenController& c = f.Open(std::make_shared<SudokuGame>(*saved));
    EXPECT_EQ(c.hintsUsed(), 1);
    // One hole is left, so showing and applying this hint fills the grid and ends the game.
    f.driver().Tap("HintButton");
    f.driver().Tap("HintButton");
    f.driver().Advance(0.5f);
    ASSERT_FALSE(c.running());
    ResultPopup* popup = f.driver().FindComponent<ResultPopup>("ResultPopup");
    ASSERT_NE(popup, nullptr);
    // One hint from before the restart plus one after it.
    EXPECT_EQ(popup->hintsText->text, "2 hints used");
    EXPECT_TRUE(popup->hintsText->sceneObject()->activeSelf());
    // The win removes the mode's stored count, so it cannot carry over into the next grid.
    EXPECT_FALSE(store.HasKey(PlaySession::HintsKey(Modes::SUDOKU_9x9_EASY)));
    EXPECT_FALSE(
        f.ui().sceneObject()->GetComponent<HintView>()->hintButton->sceneObject()->activeSelf());
}

}  // namespace
