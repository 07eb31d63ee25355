// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Soak.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/PanScreenViewManager.h"
#include "app/TemplateStore.h"
#include "platform/Log.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuGenerator.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "screens/board/ResultPopup.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"
#include "toppings/DailyGiftState.h"
#include "toppings/Toppings.h"

namespace {

// Plays the game through Soak with fixed seeds and shows that its checks report what they should
// and nothing else. Most tests run the same course: start, step until the state is known to be
// free of findings, tamper with the running game through RunningServices(), let the soak look
// again, then search the report for a piece of text. Start() comes before the tampering, which
// needs the running services. One test compares whole runs instead, to show that a seed fixes the
// run.
Soak::Options Quiet(uint64_t seed = 7) {
    Soak::Options options;
    options.seed = seed;
    options.gameSeed = seed;
    // The run goes on after a finding, so the report holds the expected one even when another
    // comes first.
    options.stopAtFirstFinding = false;
    return options;
}

// Matches a part of the text, so a test need not know the amounts or ids in the rest of the
// message.
bool Found(const Soak::Report& report, const std::string& text) {
    for (const Soak::Finding& f : report.findings) {
        if (f.what.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Goes into the failure messages, one finding a line, to show what was reported instead.
std::string Findings(const Soak::Report& report) {
    std::string all;
    for (const Soak::Finding& f : report.findings) {
        all += f.what + "\n";
    }
    return all;
}

// A grid in progress of Easy, saved, so that the checks of saved grids see it.
SudokuGame& SaveEasyGrid() {
    const ModeInfo& easy = *Modes::GetMode(Modes::SUDOKU_9x9_EASY);
    auto game = std::make_shared<SudokuGame>(
        easy, SudokuGenerator::GenerateBoard(*easy.logic, easy.difficulty));
    RunningServices().state.board->SaveCurrentBoard(easy.id, game);
    // The local pointer ends here: the reference is good only while the saved board keeps its
    // share of the game.
    return *game;
}

struct FaultCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Done to the running game between two events.
    std::function<void()> fault;
    // What the finding says; empty: the change is legitimate, no finding.
    const char* finding;
};

class SoakChecks : public ::testing::TestWithParam<FaultCase> {};

// Each check reports the fault it is for after the next event, and a
// legitimate change of the same kind passes.
TEST_P(SoakChecks, ReportTheFaultAfterTheNextEvent) {
    Soak soak(Quiet());
    soak.Start();
    for (int i = 0; i < 5; ++i) {
        soak.Step();
    }
    // Findings add up over the run. Without this clean start, an earlier one could pass for the
    // fault's, or spoil a case that expects none.
    ASSERT_EQ(soak.report().findings.size(), 0u) << Findings(soak.report());
    GetParam().fault();
    soak.Step();
    // The finding must be there after this single step; a check that needs more events to notice
    // fails the case.
    const std::string expected = GetParam().finding;
    if (expected.empty()) {
        EXPECT_EQ(soak.report().findings.size(), 0u) << Findings(soak.report());
    } else {
        EXPECT_TRUE(Found(soak.report(), expected)) << Findings(soak.report());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SoakChecks,
    ::testing::Values(
        FaultCase{"CoinsFromNowhere", [] { RunningServices().state.coin->IncreaseCoin(10); },
                  "the ledger says"},
        FaultCase{"CoinsLost", [] { RunningServices().state.coin->DecreaseCoin(10); },
                  "the ledger says"},
        FaultCase{"APurchaseAtItsPrice",
                  [] {
                      bool needMore = false;
                      // Stuffed olive, sold for coins.
                      for (const ToppingInfo& topping : RunningServices().toppings.GetAll()) {
                          // Takes the first topping sold for coins that cannot be equipped yet,
                          // and returns after one purchase. The coins drop as in CoinsLost, but
                          // here the ledger has a purchase to set against them.
                          if (topping.unlockedByCoin &&
                              !RunningServices().state.topping->CanEquip(topping.id)) {
                              ASSERT_TRUE(RunningServices().state.topping->BuyWithCoin(topping.id,
                                                                                       needMore));
                              return;
                          }
                      }
                  },
                  ""},
        FaultCase{"AClaimedReward",
                  [] {
                      // The coins rise by 321 with a pending reward behind them, so the ledger
                      // must agree, unlike in CoinsFromNowhere.
                      RunningServices().state.SetInt(ResultPopup::PENDING_REWARD, 321);
                      ResultPopup::CreditPendingReward(RunningServices().state);
                  },
                  ""},
        FaultCase{"ARewardNeverCredited",
                  [] {
                      // The reward is set and wiped without reaching the coins. Both writes fall
                      // between two events, so the balance alone gives no hint of the lost 321.
                      RunningServices().state.SetInt(ResultPopup::PENDING_REWARD, 321);
                      RunningServices().state.SetInt(ResultPopup::PENDING_REWARD, 0);
                  },
                  "the ledger says"},
        FaultCase{"TwoGiftsInADay",
                  [] {
                      // Two gift times are written with no event between them; the finding names
                      // the gap, here 60 s.
                      RunningServices().state.SetInt(Flags::LAST_DAILY_GIFT_COIN,
                                                     DailyGiftState::GetTime());
                      RunningServices().state.SetInt(Flags::LAST_DAILY_GIFT_COIN,
                                                     DailyGiftState::GetTime() + 60);
                  },
                  "a daily gift 60 s after"},
        FaultCase{"AnErrorLogged", [] { platform::Log::Error("the oven is cold"); },
                  "error in the log: the oven is cold"},
        FaultCase{"ShouldNotHappenWithoutASlide", [] { platform::Log::Error("Shouldn't happen"); },
                  "error in the log: Shouldn't happen"},
        FaultCase{"AScreenShownWithoutItsController",
                  [] {
                      // Shows the view directly instead of going through a controller transition,
                      // so the screen and the current controller part ways.
                      PanScreenViewManager& screens = RunningServices().screens;
                      screens.ShowScreen(RunningServices().store.modeUI.get(),
                                         screens.nextDirection);
                  },
                  "is not the view of the current controller"},
        FaultCase{"AValueAboveTheLargest",
                  [] {
                      SudokuGame& game = SaveEasyGrid();
                      for (int32_t x = 0; x < 9; ++x) {
                          for (int32_t y = 0; y < 9; ++y) {
                              // Clues are skipped so that only the range is broken and no clue
                              // changes. One cell gets 10, one above the largest value of a 9x9
                              // grid, and the return leaves both loops.
                              if (!game.IsClue(x, y)) {
                                  game.Set(x, y, 10);
                                  return;
                              }
                          }
                      }
                  },
                  "holds 10, outside 1..9"}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

// A grid's clues are remembered from the first time the soak sees it: a
// clue that changes afterwards is reported, however it was changed.
TEST(SoakClues, AChangedClueIsReported) {
    Soak soak(Quiet());
    soak.Start();
    SudokuGame& game = SaveEasyGrid();
    // This step lets the soak see the untouched clues. Without it the altered grid would be the
    // first one seen, and nothing would count as changed.
    soak.Step();
    ASSERT_EQ(soak.report().findings.size(), 0u) << Findings(soak.report());
    SudokuGame::Snapshot changed = game.GetSnapshot();
    // Turn the first clue into an empty cell, keeping the same object.
    for (int32_t x = 0; x < 9; ++x) {
        if (changed.clues(x, 0)) {
            // Flag and value go together: a cell that is no longer a clue but kept its number
            // would look like one the player filled.
            changed.clues(x, 0) = false;
            changed.board(x, 0) = 0;
            break;
        }
    }
    // Assigns through the reference, so whoever holds the saved game sees the new contents without
    // a new save.
    game = SudokuGame(changed);
    ASSERT_TRUE(game.Load());
    soak.Step();
    EXPECT_TRUE(Found(soak.report(), "clues of the saved grid of mode")) << Findings(soak.report());
}

// The same two seeds play the same run: a finding is reproduced by its
// seed and event count alone.
TEST(SoakRun, TheSameSeedsPlayTheSameRun) {
    auto run = [](uint64_t seed) {
        Soak::Options options = Quiet(seed);
        options.events = 300;
        // Each call builds its own Soak, so the runs share no soak object and equal reports must
        // come from the seed.
        return Soak(options).Run();
    };
    const Soak::Report a = run(3);
    const Soak::Report b = run(3);
    EXPECT_EQ(a.findings.size(), 0u) << Findings(a);
    EXPECT_EQ(a.eventCounts, b.eventCounts);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.screens, b.screens);
    EXPECT_EQ(a.finalCoins, b.finalCoins);
    // Another seed must differ, or the equalities above would hold even if the seed were ignored.
    EXPECT_NE(run(4).eventCounts, a.eventCounts);
}

// On the play screen the tiles must show what the grid holds: a value or a
// mark written past the view is reported.
TEST(SoakBoardView, ATileShowingSomethingElseIsReported) {
    // Values and marks are tried on separate soaks, so the finding of one round cannot satisfy the
    // other.
    for (const bool mark : {false, true}) {
        Soak soak(Quiet());
        soak.Start();
        const ModeInfo& easy = *Modes::GetMode(Modes::SUDOKU_9x9_EASY);
        // The pointer is kept because the test later writes into the very game the play screen was
        // given.
        auto game = std::make_shared<SudokuGame>(
            easy, SudokuGenerator::GenerateBoard(*easy.logic, easy.difficulty));
        RunningServices().controller.TransitionTo<BoardScreenController>({game});
        for (int i = 0; i < 3; ++i) {
            soak.Step();
        }
        ASSERT_EQ(soak.report().findings.size(), 0u) << Findings(soak.report());
        for (int32_t x = 0; x < 9; ++x) {
            // An empty cell has a tile showing '', so a 5 written behind it leaves a plain
            // mismatch.
            if (game->Get(x, 0) == 0) {
                if (mark) {
                    game->AddPencil(x, 0, 5);
                } else {
                    game->Set(x, 0, 5);
                }
                break;
            }
        }
        // Checks at once instead of stepping: an event in between could refresh the tile or leave
        // the play screen.
        soak.Check();
        EXPECT_TRUE(Found(soak.report(), mark ? "hides its mark 5" : "shows ''"))
            << Findings(soak.report());
    }
}

}  // namespace
