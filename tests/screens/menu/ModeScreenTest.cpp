// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mode screen through the running game: best times, resume or new, the
// discard popup, and a screen change while it is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "app/TemplateStore.h"
#include "engine/ui/Image.h"
#include "popups/DiscardPopup.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuGenerator.h"
#include "screens/board/BoardScreenController.h"
#include "screens/board/StarContainer.h"
#include "screens/menu/ModeUI.h"

namespace {

using ModeScreenTest = MenuFixture;

// GetMode's result is dereferenced unchecked, so each test here relies on the Medium id being a
// known mode.
const ModeInfo& Medium() {
    return *Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM);
}

// A grid in progress of the Medium mode, as the board state holds it.
std::shared_ptr<SudokuGame> StoreGridInProgress() {
    // A fresh puzzle from the mode's own logic and difficulty, with no moves made on it yet.
    auto game = std::make_shared<SudokuGame>(
        Medium(), SudokuGenerator::GenerateBoard(*Medium().logic, Medium().difficulty));
    // This goes into the running game's state, so the game must have been started first; the tests
    // call StartHome() before it.
    RunningServices().state.board->SaveCurrentBoard(Medium().id, game);
    // Looked up again instead of returning the local pointer, so that tests compare against the
    // very object the state hands out.
    return ModeScreenController::CurrentGame(RunningServices().state, Medium().id);
}

// The earned-star sprites a row shows (empty places are not counted).
std::vector<std::string> EarnedStars(const StarContainer* row) {
    std::vector<std::string> sprites;
    // An earned star is an active child with an Image whose sprite is not the empty one; hidden
    // children and children without an Image are skipped.
    for (const auto& star : row->sceneObject()->children()) {
        auto* image = star->GetComponent<engine::Image>();
        if (star->activeSelf() && image != nullptr && image->sprite.name != "sprites/star_empty") {
            sprites.push_back(image->sprite.name);
        }
    }
    return sprites;
}

// OpenMedium() suits tests that need nothing stored. A test with a grid in progress takes the same
// steps by hand, because the grid has to be saved between StartHome() and the tap that opens the
// mode screen.
class ModeScreenOn : public MenuFixture {
  protected:
    void OpenMedium() {
        StartHome();
        Tap("MediumButton");
        Advance(0.6f);
    }
    // Valid only while the mode screen is the current one, since the controller is dereferenced
    // unchecked.
    ModeUI& View() const { return *ModeScreen()->ui(); }
};

TEST_F(ModeScreenOn, BestTimeRowsShowTheFastestWithTheirStarsAndDashesAfter) {
    struct Case {
        std::vector<int32_t> times;  // as submitted
        std::vector<std::string> shown;
    };
    // Rows run fastest first whatever the order submitted: 3725 s is 1 h 2 min 5 s and lands below
    // 125 s. The last case submits seven times for five rows, so 600 and 700 are not shown.
    const std::vector<Case> cases = {
        {{}, {"--:--:--", "--:--:--", "--:--:--", "--:--:--", "--:--:--"}},
        {{3725, 125}, {"00:02:05", "01:02:05", "--:--:--", "--:--:--", "--:--:--"}},
        {{700, 600, 500, 400, 300, 200, 100},
         {"00:01:40", "00:03:20", "00:05:00", "00:06:40", "00:08:20"}},
    };
    for (const Case& c : cases) {
        // A new game for each case, as the expected rows count on no times being left over from
        // the case before.
        GameHarness game;
        game.Start();
        for (int32_t t : c.times) {
            RunningServices().state.highscore->SubmitHighscore(Medium().id, t);
        }
        game.Tap("MediumButton");
        game.Advance(0.6f);
        ModeUI& ui = *game.Controller<ModeScreenController>()->ui();
        ASSERT_EQ(ui.highscores.size(), c.shown.size());
        // Sorted like the rows, so that sorted[i] is the time row i shows; with more times than
        // rows the slowest are never looked at.
        std::vector<int32_t> sorted = c.times;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < ui.highscores.size(); ++i) {
            EXPECT_EQ(ui.highscores[i]->text, c.shown[i]) << "row " << i;
            // A row past the submitted times shows dashes and must have no earned star.
            const size_t stars =
                i < sorted.size() ? static_cast<size_t>(Modes::GetStar(Medium().id, sorted[i])) : 0;
            EXPECT_EQ(EarnedStars(ui.stars[i].get()).size(), stars) << "row " << i;
        }
    }
}

TEST_F(ModeScreenOn, ATemplateWithFewerStarRowsThanTimeRowsShowsTheTimesWithoutStars) {
    // The template is cut before Start(), so that the view made from it has two star rows against
    // five time rows.
    context->templates().modeUI->root()->GetComponent<ModeUI>()->stars.resize(2);
    Start();
    for (int32_t t : {100, 200, 300}) {
        RunningServices().state.highscore->SubmitHighscore(Medium().id, t);
    }
    Advance(1.6f);
    Tap("MediumButton");
    Advance(0.6f);
    ASSERT_EQ(View().stars.size(), 2u);
    // The third time, 300 s, is the first without a star row; the fifth row has neither a time nor
    // stars.
    EXPECT_EQ(View().highscores[2]->text, "00:05:00");
    EXPECT_EQ(View().highscores[4]->text, "--:--:--");
}

TEST_F(ModeScreenOn, WithoutAGridInProgressNewStartsAGridAtOnce) {
    OpenMedium();
    EXPECT_FALSE(Visible("ResumeButton"));
    EXPECT_FALSE(View().gradeText->sceneObject()->activeSelf());
    Tap("NewButton");
    // Generated and opened in the frame of the click, no popup.
    auto* board = Controller<BoardScreenController>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Find("DiscardPopup"), nullptr);
    EXPECT_EQ(board->game()->Mode()->id, Medium().id);
}

TEST_F(ModeScreenOn, ResumeReopensTheGridInProgressItself) {
    StartHome();
    // Saved before the tap, so that the mode screen finds it when it opens.
    std::shared_ptr<SudokuGame> kept = StoreGridInProgress();
    ASSERT_NE(kept, nullptr);
    Tap("MediumButton");
    Advance(0.6f);
    EXPECT_TRUE(Visible("ResumeButton"));
    Tap("ResumeButton");
    auto* board = Controller<BoardScreenController>();
    ASSERT_NE(board, nullptr);
    // Compares pointers: the board must play the same object, not an equal copy.
    EXPECT_EQ(board->game(), kept);
}

TEST_F(ModeScreenOn, TheGradeOfTheGridInProgressComesFromItsCluesAlone) {
    // A puzzle that takes an XY-wing, row by row.
    const std::string line =
        ".3.7.....2.8.5.9...17..9..5...8.6.3.1.......8.9.1.7...4..9..21...2.7.8.4.....4.9.";
    Board clues(9, 9, 0);
    // Index i is column i % 9 of row i / 9: the 8 at index 11 goes to column 2, row 1.
    for (int32_t i = 0; i < 81; ++i) {
        clues(i % 9, i / 9) = line[i] == '.' ? 0 : line[i] - '0';
    }
    StartHome();
    auto game = std::make_shared<SudokuGame>(Medium(), clues);
    // With most of the solution placed by the player only singles are left;
    // the grade must still be the clues' one.
    const Board solution = *game->GetSolution();
    // Fills the first seven rows and leaves the last two as they were. Clue tiles are set too, to
    // the value they already hold.
    for (int32_t x = 0; x < 9; ++x) {
        for (int32_t y = 0; y < 7; ++y) {
            game->Set(x, y, solution(x, y));
        }
    }
    RunningServices().state.board->SaveCurrentBoard(Medium().id, game);
    Tap("MediumButton");
    Advance(0.6f);
    ASSERT_TRUE(View().gradeText->sceneObject()->activeSelf());
    EXPECT_EQ(View().gradeText->text, "Needs: XY-Wing");
}

TEST_F(ModeScreenOn, NewOverAGridInProgressAsksAndCancelChangesNothing) {
    StartHome();
    std::shared_ptr<SudokuGame> kept = StoreGridInProgress();
    Tap("MediumButton");
    Advance(0.6f);
    Tap("NewButton");
    ASSERT_NE(Find("DiscardPopup"), nullptr);
    Advance(0.6f);
    Tap("CancelButton");
    Advance(0.6f);
    EXPECT_EQ(Find("DiscardPopup"), nullptr);
    EXPECT_NE(ModeScreen(), nullptr);
    // The same object is still in progress, so cancelling neither replaced nor dropped it.
    EXPECT_EQ(ModeScreenController::CurrentGame(RunningServices().state, Medium().id), kept);
    EXPECT_TRUE(Events("Puzzle_cancelled").empty());
}

TEST_F(ModeScreenOn, ConfirmingTheDiscardReportsItAndStartsANewGrid) {
    StartHome();
    std::shared_ptr<SudokuGame> kept = StoreGridInProgress();
    Tap("MediumButton");
    Advance(0.6f);
    Tap("NewButton");
    Advance(0.6f);
    Tap("ConfirmButton");
    auto* board = Controller<BoardScreenController>();
    ASSERT_NE(board, nullptr);
    // Holding `kept` keeps the old grid alive, so a new grid cannot reuse its address and the
    // pointers differ only if the grids do.
    EXPECT_NE(board->game(), kept);
    EXPECT_EQ(board->game()->Mode()->id, Medium().id);
    const auto cancelled = Events("Puzzle_cancelled");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(std::get<std::string>(cancelled[0].properties->at("difficulty")), "Medium");
}

TEST_F(ModeScreenOn, TheDiscardPopupOutlivesAScreenChangeAndStillActsOnItsMode) {
    StartHome();
    StoreGridInProgress();
    Tap("MediumButton");
    Advance(0.6f);
    Tap("NewButton");
    Advance(0.6f);
    // The screen changes under the open popup; the mode screen's view
    // slides away and its controller is freed.
    RunningServices().controller.TransitionTo<ModeSelectScreenController>();
    // Long enough for the slide to end; the zero retired count then proves the old controller is
    // gone before Confirm is tapped, so the popup has to act without it.
    Advance(0.6f);
    EXPECT_EQ(controller()->retiredCount(), 0u);
    ASSERT_NE(Find("DiscardPopup"), nullptr);
    Tap("ConfirmButton");
    auto* board = Controller<BoardScreenController>();
    ASSERT_NE(board, nullptr);
    // The mode must come from the popup's own side, as the screen now beneath it is the home
    // screen.
    EXPECT_EQ(board->game()->Mode()->id, Medium().id);
    EXPECT_EQ(Events("Puzzle_cancelled").size(), 1u);
}

TEST_F(ModeScreenOn, BackReturnsHome) {
    OpenMedium();
    Tap("BackButton");
    // Checked with no time advanced: the home controller is current as soon as the tap is handled.
    EXPECT_NE(Home(), nullptr);
}

}  // namespace
