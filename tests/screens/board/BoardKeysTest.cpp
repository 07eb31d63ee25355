// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/Scene.h"
#include "engine/input/ControllerMap.h"
#include "engine/input/KeyNames.h"

using board_test::BoardFixture;
using board_test::Solved;

namespace {

// The solved grid with the top row's first two tiles empty: (0,0) takes
// the value Solved puts there, the rest of the board is clues.
Board TwoEmpty() {
    Board b = Solved(9);
    // Solved puts x + 1 along the top row, so the two holes want 1 and 2. The second hole keeps
    // the board from being full, so a right digit on (0,0) does not win and end the game.
    b(0, 0) = 0;
    b(1, 0) = 0;
    return b;
}

// Gives each key a frame of its own, so one is handled before the next goes down. An unknown name
// fails the assertion, which leaves only this helper: the remaining keys are not pressed, but the
// calling test goes on.
void Keys(BoardFixture& f, const std::vector<std::string>& keys) {
    for (const std::string& name : keys) {
        const auto key = engine::ParseKey(name);
        ASSERT_TRUE(key) << name;
        f.driver().scene().KeyDown(*key);
        f.driver().Frame();
    }
}

bool Marked(const BoardScreenController& c, int x, int y, int value) {
    // Marks come in the order they were added, not sorted, hence the linear search.
    const std::vector<int32_t> marks = c.game()->GetPencils(x, y);
    return std::find(marks.begin(), marks.end(), value) != marks.end();
}

// One row of the key table: the keys pressed on a freshly opened TwoEmpty board, and what is
// expected of the selection and of tile (0,0) after the last one.
struct KeyCase {
    const char* what;
    std::vector<std::string> keys;
    // -1 means that no tile is selected.
    int selectedX;
    int value;  // at (0,0) afterwards
    // Only zero or non-zero matters: the test looks for the mark of the right digit, not for the
    // number given here.
    int mark;   // a mark expected at (0,0), 0: none
};

class BoardKeys : public ::testing::TestWithParam<KeyCase> {};

}  // namespace

TEST_P(BoardKeys, AreMovesOfThePlaySession) {
    const KeyCase& c = GetParam();
    BoardFixture f;
    BoardScreenController& board = f.Open(Modes::SUDOKU_9x9_EASY, TwoEmpty());
    const int right = Solved(9)(0, 0);
    const std::string digit = std::to_string(right);
    std::vector<std::string> keys;
    for (const std::string& k : c.keys) {
        // Solved(9) has 1 at (0,0), so "V" becomes "1" and "shift+V" becomes "shift+1". Other
        // names pass through unchanged.
        keys.push_back(k == "V"         ? digit
                       : k == "shift+V" ? "shift+" + digit
                       : k == "ctrl+V"  ? "ctrl+" + digit
                                        : k);
    }
    Keys(f, keys);
    EXPECT_EQ(board.selectedX(), c.selectedX) << c.what;
    EXPECT_EQ(board.game()->Get(0, 0), c.value == -1 ? right : c.value) << c.what;
    if (c.mark != 0) {
        EXPECT_TRUE(Marked(board, 0, 0, right)) << c.what;
    } else {
        // A row without a mark demands that the tile has no marks at all, not just that the right
        // digit is missing.
        EXPECT_TRUE(board.game()->GetPencils(0, 0).empty()) << c.what;
    }
}

// V stands for the value that belongs on (0,0); -1 as the value: that one.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardKeys,
    ::testing::Values(
        KeyCase{"the first arrow selects the top-left tile", {"Right"}, 0, 0, 0},
        KeyCase{"arrows move and stop at the edge", {"Down", "Right", "Left", "Left"}, 0, 0, 0},
        KeyCase{"a digit places on the selected empty tile", {"Up", "V"}, 0, -1, 0},
        KeyCase{"a digit with nothing selected does nothing", {"V"}, -1, 0, 0},
        KeyCase{"shift and a digit mark", {"Up", "shift+V"}, 0, 0, 1},
        KeyCase{"ctrl and a digit mark", {"Up", "ctrl+V"}, 0, 0, 1},
        KeyCase{"N switches digits to marking", {"Up", "n", "V"}, 0, 0, 1},
        KeyCase{"the second mark takes it off", {"Up", "shift+V", "shift+V"}, 0, 0, 0},
        KeyCase{"Backspace lifts", {"Up", "V", "Backspace"}, 0, 0, 0},
        KeyCase{"Delete lifts", {"Up", "V", "Delete"}, 0, 0, 0},
        KeyCase{"ctrl+z undoes the placement", {"Up", "V", "ctrl+z"}, 0, 0, 0},
        KeyCase{"ctrl+shift+z redoes", {"Up", "V", "ctrl+z", "ctrl+shift+z"}, 0, -1, 0},
        KeyCase{"ctrl+y redoes", {"Up", "V", "ctrl+z", "ctrl+y"}, 0, -1, 0},
        KeyCase{"a digit above the mode's values is no move", {"Up", "0"}, 0, 0, 0},
        KeyCase{"no moves while paused", {"Up", "p", "V", "shift+V"}, 0, 0, 0}));

// Up selects (0,0) and Down moves to (0,1), a clue of (1 * 3 + 0 + 0) % 9 + 1 = 4. The digit
// pressed is 1, so an overwritten clue would show as a changed value.
TEST(BoardKeysOnClues, ADigitOnAClueAndBackspaceOnAClueChangeNothing) {
    BoardFixture f;
    BoardScreenController& board = f.Open(Modes::SUDOKU_9x9_EASY, TwoEmpty());
    Keys(f, {"Up", "Down", "Backspace", "1", "Delete"});
    EXPECT_EQ(board.selectedY(), 1);
    EXPECT_EQ(board.game()->Get(0, 1), Solved(9)(0, 1));
    // Refused keys must not leave an undo step behind either.
    EXPECT_FALSE(board.history().CanUndo());
}

TEST(BoardPause, CoversTheBoardStopsTheClockAndResumesFromTheSameTime) {
    BoardFixture f;
    BoardScreenController& board = f.Open(Modes::SUDOKU_9x9_EASY, TwoEmpty());
    f.driver().Advance(3);
    const int32_t before = board.game()->Duration();
    // Duration counts whole seconds, so the check after 3 s allows for one that is not yet
    // complete.
    EXPECT_GE(before, 2);
    Keys(f, {"p"});
    ASSERT_TRUE(board.paused());
    EXPECT_TRUE(f.ui().pauseOverlay->activeInHierarchy());
    // The cover catches taps meant for the board.
    EXPECT_EQ(f.driver().scene().Raycast(f.CenterOfTile(0, 0)) == f.Tile(0, 0), false);
    f.driver().Advance(10);
    // Ten seconds pass under the cover and none of them may be counted.
    EXPECT_EQ(board.game()->Duration(), before);
    // The pause button takes it off again.
    f.ui().pauseButton->Click();
    f.driver().Frame();
    EXPECT_FALSE(board.paused());
    EXPECT_FALSE(f.ui().pauseOverlay->activeInHierarchy());
    // The extra tenth leaves room for frame rounding. Exactly two more seconds are then expected,
    // so neither paused time nor a restart from zero would pass.
    f.driver().Advance(2.1f);
    EXPECT_EQ(board.game()->Duration(), before + 2);
}

namespace {

// A way to stop the clock, paired with the action that undoes it. The members are plain function
// pointers, so the lambdas in the table cannot capture and get the fixture and the controller as
// arguments.
struct ClockStop {
    const char* what;
    void (*stop)(BoardFixture&, BoardScreenController&);
    void (*start)(BoardFixture&, BoardScreenController&);
};

class ClockStops : public ::testing::TestWithParam<ClockStop> {};

}  // namespace

TEST_P(ClockStops, WhileTheGameCannotBePlayed) {
    const ClockStop& c = GetParam();
    BoardFixture f;
    BoardScreenController& board = f.Open(Modes::SUDOKU_9x9_EASY, TwoEmpty());
    f.driver().Advance(2);
    c.stop(f, board);
    // The frame lets the stop take effect before the duration is read as the baseline.
    f.driver().Frame();
    EXPECT_FALSE(board.clockRunning()) << c.what;
    const int32_t stopped = board.game()->Duration();
    f.driver().Advance(20);
    EXPECT_EQ(board.game()->Duration(), stopped) << c.what;
    c.start(f, board);
    f.driver().Advance(2);
    EXPECT_TRUE(board.clockRunning()) << c.what;
    // Only growth is checked, since the rows take different times to start again: the settings row
    // already advances a second inside its start step.
    EXPECT_GT(board.game()->Duration(), stopped) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClockStops,
    ::testing::Values(
        ClockStop{
            "the window loses the focus",
            [](BoardFixture& f, BoardScreenController&) { f.driver().scene().NotifyFocus(false); },
            [](BoardFixture& f, BoardScreenController&) { f.driver().scene().NotifyFocus(true); }},
        ClockStop{
            "the window is minimised or the tab hidden",
            [](BoardFixture& f, BoardScreenController&) { f.driver().scene().NotifyPause(true); },
            [](BoardFixture& f, BoardScreenController&) { f.driver().scene().NotifyPause(false); }},
        ClockStop{"the settings lie over the board",
                  [](BoardFixture&, BoardScreenController& b) { b.HandleSettingClick(); },
                  [](BoardFixture& f, BoardScreenController&) {
                      f.driver().scene().KeyDown(engine::Key::Escape);
                      f.driver().Frame();
                      // The back gesture closes the popup on top.
                      for (const auto& root : f.driver().scene().roots()) {
                          // The game is found by its Main component, and roots without one are
                          // passed over.
                          if (auto* game = root->GetComponent<Main>()) {
                              game->Back();
                          }
                      }
                      // The popup gets a second to close before the test measures the clock again.
                      f.driver().Advance(1);
                  }},
        ClockStop{"the pause", [](BoardFixture&, BoardScreenController& b) { b.TogglePause(); },
                  [](BoardFixture&, BoardScreenController& b) { b.TogglePause(); }}));

TEST(BoardFocus, TabReachesTheControlsNotTheTilesAndReturnPressesThePauseButton) {
    BoardFixture f;
    BoardScreenController& board = f.Open(Modes::SUDOKU_9x9_EASY, TwoEmpty());
    engine::KeyboardFocus& focus = f.driver().scene().focus();
    // Taken before the pause, this list also bounds the Tab loop below.
    const std::vector<engine::SceneObject*> all = focus.Focusables();
    EXPECT_NE(std::find(all.begin(), all.end(), f.ui().pauseButton->sceneObject()), all.end());
    EXPECT_EQ(std::find(all.begin(), all.end(), f.Tile(0, 0)), all.end());
    EXPECT_EQ(std::find(all.begin(), all.end(), f.Tray(1)), all.end());
    // Tab round to the pause button, then Return.
    for (size_t i = 0; i < all.size() && focus.focused() != f.ui().pauseButton->sceneObject();
         ++i) {
        Keys(f, {"Tab"});
    }
    // The loop gives up after one Tab per focusable control, so an unreachable button fails here
    // instead of looping for ever.
    ASSERT_EQ(focus.focused(), f.ui().pauseButton->sceneObject());
    EXPECT_TRUE(focus.ringShown());
    Keys(f, {"Return"});
    f.driver().Advance(0.2f);
    EXPECT_TRUE(board.paused());
    // Under the cover only the top bar and the resume button are left.
    const std::vector<engine::SceneObject*> paused = focus.Focusables();
    EXPECT_NE(std::find(paused.begin(), paused.end(), f.ui().resumeButton->sceneObject()),
              paused.end());
    // An arrow makes the tile the focus again: the ring leaves the button.
    board.TogglePause();
    Keys(f, {"Left"});
    // Tiles are not among the focusables, so with a tile selected by arrow no control holds the
    // keyboard focus.
    EXPECT_EQ(focus.focused(), nullptr);
}

// The steps build on each other: the shoulder buttons need the placement made by A, and A needs
// the tile selected by the pad.
TEST(BoardController, ButtonsAreTheKeysTheyStandFor) {
    BoardFixture f;
    BoardScreenController& board = f.Open(Modes::SUDOKU_9x9_EASY, TwoEmpty());
    engine::Scene& scene = f.driver().scene();
    // Each press gets its own frame, as in Keys.
    auto press = [&](engine::ControllerButton b) {
        scene.ControllerDown(b);
        f.driver().Frame();
    };
    const int right = Solved(9)(0, 0);
    press(engine::ControllerButton::DPadUp);  // selects (0,0)
    for (int i = 1; i < right; ++i) {
        press(engine::ControllerButton::Y);  // the next topping to carry
    }
    // Reaching the value with right - 1 presses relies on the carried topping starting at 1.
    // Solved(9) has 1 at (0,0), so the value expected here is the starting one.
    EXPECT_EQ(board.keyValue(), right);
    press(engine::ControllerButton::A);
    EXPECT_EQ(board.game()->Get(0, 0), right);
    press(engine::ControllerButton::LeftShoulder);
    // The left shoulder has undone the placement, and the right one redoes it below.
    EXPECT_EQ(board.game()->Get(0, 0), 0);
    press(engine::ControllerButton::RightShoulder);
    EXPECT_EQ(board.game()->Get(0, 0), right);
    press(engine::ControllerButton::X);
    // Either flag will do: the test does not tie X to one way of switching to marks.
    EXPECT_TRUE(board.keyNotes() || board.notesMode());
    press(engine::ControllerButton::Start);
    EXPECT_TRUE(board.paused());
}
