// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "Records.h"
#include "TestStore.h"
#include "platform/UtcClock.h"
#include "puzzle/Sudoku4x4Logic.h"
#include "save/Save.h"
#include "save/Serializer.h"
#include "state/StateManager.h"
#include "state/SudokuGameSerializer.h"
#include "toppings/Toppings.h"

namespace {

using platform::Log;
using platform::LogLevel;

// Checks that coins, toppings, boards, best times and the other states come back after a restart,
// and that damaged or unusual records do no harm to the rest. A test changes the states of one
// StateManager, saves, and reads them from another one made by `Restart`. Both go through the same
// Save and store, so the second sees only what was written.
class StatesTest : public ::testing::Test {
  protected:
    // What a restart sees: a new manager over the same store.
    StateManager Restart() {
        StateManager manager;
        manager.Load(_save);
        return manager;
    }

    TestStore _store;  // with the catalogue and the modes
    Save _save{"default-save"};
};

// A time equal to one already there is added beside it, not merged: 300, 250, 300 becomes 250,
// 300, 300.
TEST_F(StatesTest, BestTimesAreKeptAscendingWithDuplicates) {
    StateManager manager = Restart();
    for (int32_t duration : {300, 250, 300}) {
        manager.highscore->SubmitHighscore(4, duration);
    }
    EXPECT_EQ(manager.highscore->GetHighscores(4).highscores,
              (std::vector<int32_t>{250, 300, 300}));
    EXPECT_EQ(manager.highscore->GetHighscores(4).modeId, 4);
    manager.Save();
    EXPECT_EQ(Restart().highscore->GetHighscores(4).highscores,
              (std::vector<int32_t>{250, 300, 300}));
}

TEST_F(StatesTest, BestTimesOfAModeWithoutWinsAreAnEmptyEntryThatIsNotStored) {
    StateManager manager = Restart();
    HighscoreState::ModeHighscore entry = manager.highscore->GetHighscores(6);
    EXPECT_EQ(entry.modeId, 6);
    EXPECT_TRUE(entry.highscores.empty());
    // The lookup returns an entry with the mode id filled in but does not insert it, so merely
    // showing a mode's times does not add it to the saved record.
    EXPECT_FALSE(manager.highscore->model().modeHighscore.contains(6));
}

TEST_F(StatesTest, UnsortedStoredBestTimesAreSortedAtLoad) {
    HighscoreState::Model stored;
    stored.modeHighscore[5] = HighscoreState::ModeHighscore(5);
    stored.modeHighscore[5].highscores = {900, 120, 450, 120};
    // Stored directly through the Save, because SubmitHighscore would put the times in order and
    // the sorting at load would go untested.
    _save.Store(HighscoreState::RECORD, stored);
    EXPECT_EQ(Restart().highscore->GetHighscores(5).highscores,
              (std::vector<int32_t>{120, 120, 450, 900}));
}

TEST_F(StatesTest, AGameInProgressSurvivesARestartWithItsMarksCluesAndDuration) {
    auto game = records::TutorialGame();
    {
        StateManager manager = Restart();
        manager.board->SaveCurrentBoard(5, game);
        // Changes after storing the game are saved with it: the state holds
        // the same object.
        game->SetDuration(321);
        manager.Save();
    }
    StateManager manager = Restart();
    SudokuGame* loaded = manager.board->GetCurrentBoard(5);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(records::Fields(*loaded), records::Fields(*game));
    EXPECT_EQ(loaded->Duration(), 321);
    // The marks come back in the order they were added, 3, 1, 2, and are not sorted by value.
    EXPECT_EQ(loaded->GetPencils(2, 2), (std::vector<int32_t>{3, 1, 2}));
    // Asking again returns the same object, so a caller that plays on this pointer changes the
    // grid that the next save writes.
    EXPECT_EQ(manager.board->GetCurrentBoard(5), loaded);
}

TEST_F(StatesTest, ClearingBoardsRemovesOnlyThatMode) {
    StateManager manager = Restart();
    manager.board->ClearBoard(3);  // nothing stored: nothing happens
    EXPECT_TRUE(manager.board->model().boards.empty());
    // The same kind of tutorial grid goes under both keys. A board is found by the key it was
    // saved under, whatever the game's own mode is.
    manager.board->SaveCurrentBoard(2, records::TutorialGame());
    manager.board->SaveCurrentBoard(4, records::TutorialGame());
    manager.board->ClearBoard(2);
    EXPECT_EQ(manager.board->GetCurrentBoard(2), nullptr);
    EXPECT_NE(manager.board->GetCurrentBoard(4), nullptr);
}

TEST_F(StatesTest, AGameOfAnUnknownModeIsNeverHandedOutButStaysStored) {
    for (int32_t unknown : {0, 1, 8, 9}) {
        // Kept outside the inner block, so the mode outlives the game that was built from it.
        ModeInfo mode;
        mode.id = unknown;
        mode.logic = std::make_unique<Sudoku4x4Logic>();
        {
            StateManager manager = Restart();
            // Key 3 is an ordinary one; only the mode id inside the game is unknown. The check
            // therefore has to look at the loaded game, not just at the key.
            manager.board->SaveCurrentBoard(3, std::make_shared<SudokuGame>(mode, Board(4, 4)));
            manager.Save();
        }
        StateManager manager = Restart();
        EXPECT_EQ(manager.board->GetCurrentBoard(3), nullptr) << unknown;
        // The entry stays in the model, so the next save writes it back instead of dropping the
        // player's grid.
        EXPECT_TRUE(manager.board->model().boards.contains(3)) << unknown;
    }
}

TEST_F(StatesTest, AnUnreadableRecordLeavesThatStateFreshAndTheOthersLoad) {
    HighscoreState::Model stored = records::Highscores();
    _save.Store(HighscoreState::RECORD, stored);
    // Its eight characters are a valid Base64 length, but the exclamation mark is not in the
    // alphabet, so decoding fails.
    _store.store.SetString("board", "garbage!");
    platform::UtcClock::Manual clock(int64_t{1'800'000'000});  // 2027-01-15 08:00:00 UTC
    platform::Log::Capture log;
    StateManager manager = Restart();
    EXPECT_TRUE(manager.board->model().boards.empty());
    EXPECT_EQ(manager.highscore->GetHighscores(6).highscores, (std::vector<int32_t>{1000}));
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning, "[CACHE - board] Load failed. Exception="));
    // The fresh model replaces the unreadable text at the next save; the
    // text is kept under a key of its own, named with the time.
    manager.Save();
    EXPECT_TRUE(Restart().board->model().boards.empty());
    EXPECT_NE(_store.store.GetString("board"), "garbage!");
    EXPECT_EQ(_store.store.GetString("aside/board/20270115-080000"), "garbage!");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "kept as aside/board/20270115-080000"));
}

TEST_F(StatesTest, EveryStateSurvivesARestartThroughTheManager) {
    // Time stands still for the whole test, so the gift collected below must still be refused
    // after the restart. Had its time been lost, it could be collected again.
    platform::UtcClock::Manual clock(int64_t{1'800'000'000});
    {
        StateManager manager = Restart();
        manager.coin->IncreaseCoin(7600);
        bool needMoreCoins = true;
        ASSERT_TRUE(manager.topping->BuyWithCoin(1, needMoreCoins));  // bacon, 7500
        ASSERT_TRUE(manager.topping->Equip(4, 1));
        manager.achievement->SignalCompleted(ToppingCategory::SEAFOOD);
        manager.dailyGift->CollectCoins();  // +500
        manager.highscore->SubmitHighscore(3, 99);
        manager.Save();
    }
    StateManager manager = Restart();
    // Comes to 600, which needs the first coins, the price and the gift all to have been saved.
    EXPECT_EQ(manager.coin->GetCoins(), 7600 - 7500 + 500);
    EXPECT_EQ(manager.topping->GetToppingId(4), 1);
    EXPECT_EQ(manager.topping->GetModel().ownedToppings, (std::vector<int32_t>{1}));
    EXPECT_TRUE(manager.achievement->HasCompleted(ToppingCategory::SEAFOOD));
    EXPECT_FALSE(manager.achievement->HasCompleted(ToppingCategory::MEAT));
    EXPECT_FALSE(manager.dailyGift->CanCollectCoins());  // the gift time was kept
    EXPECT_EQ(manager.highscore->GetHighscores(3).highscores, (std::vector<int32_t>{99}));
}

}  // namespace
