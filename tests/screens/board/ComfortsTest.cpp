// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's comforts on the play screen, through the running game with
// real taps and drags: undo and redo, the same-topping highlight, marks
// cleared by a placement, tap to place with notes, digits, the drag lift
// and ghost, the settings page; and that their defaults leave the play as
// it was.
#include <gtest/gtest.h>

#include <memory>

#include "BoardFixture.h"
#include "app/TemplateStore.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "popups/ComfortsPopup.h"
#include "state/ComfortSettings.h"
#include "state/MoveHistory.h"

using namespace board_test;
using engine::Vector2;

namespace {

// A listed cell becomes 0, which means empty; the cells left filled become the clues when the grid
// is opened. The right value for a hole stays available through V.
Board WithHoles(std::initializer_list<std::pair<int, int>> holes) {
    Board b = Solved(9);
    for (auto [x, y] : holes) {
        b(x, y) = 0;
    }
    return b;
}

// The value the finished grid holds at (x, y). It agrees with WithHoles because both start from
// Solved(9), so dragging from the tray of V(x, y) to a hole at (x, y) is a correct placement.
int V(int x, int y) {
    return Solved(9)(x, y);
}

// Writes the settings into the saved state. The tests here call it before Open, so the board
// already finds them when it is built.
void Use(StateManager& state, const ComfortSettings& settings) {
    settings.Write(state);
}

BoardComforts& Comforts(BoardFixture& f) {
    BoardComforts* comforts = f.controller()->comforts();
    EXPECT_NE(comforts, nullptr);
    return *comforts;
}

// The view shows exactly the game's values and marks.
void ExpectViewMatches(BoardFixture& f, const std::string& when) {
    const SudokuGame& game = *f.controller()->game();
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            // An empty tile keeps its icon object and is told apart by the icon's alpha alone, so
            // the sprite is compared only where there is a value.
            TileView* tile = f.ui().GetTileView(x, y);
            const int v = game.Get(x, y);
            EXPECT_EQ(tile->icon->color.a > 0, v != 0) << when << " at " << x << "," << y;
            if (v != 0) {
                EXPECT_EQ(tile->icon->sprite,
                          RunningController()->Current<BoardScreenController>()->ui()->GetSprite(v))
                    << when;
            }
            const auto& marks = game.GetPencils(x, y);
            for (int m = 1; m <= 9; ++m) {
                const bool marked = std::find(marks.begin(), marks.end(), m) != marks.end();
                // Marks run from 1 to 9 but their images are indexed from 0, so mark 3 is
                // pencils[2]. Looking each mark up in the list makes the order of the marks
                // irrelevant here.
                EXPECT_EQ(tile->pencils[static_cast<size_t>(m - 1)]->color.a > 0, marked)
                    << when << " mark " << m << " at " << x << "," << y;
            }
        }
    }
    for (int id = 1; id <= 9; ++id) {
        // A finished grid holds each value nine times, so a tray keeps what is not yet on the
        // board: a value on 8 tiles leaves 1. Undo and redo must therefore correct the trays as
        // well as the tiles.
        EXPECT_EQ(f.TrayCount(id), 9 - game.CountTile(id)) << when << " tray " << id;
    }
}

// Left of a tile's centre, inside it: a drop there on a filled tile aims at
// its left neighbour.
Vector2 LeftPartOf(BoardFixture& f, int x, int y) {
    const engine::Rect r = f.Tile(x, y)->rectTransform()->screenRect();
    return {r.x + r.width * 0.2f, r.y + r.height * 0.5f};
}
// The mirror of LeftPartOf: a drop here on a filled tile aims at its right neighbour. On a tile 50
// wide starting at x = 100 the point is at 140, past the centre at 125, where LeftPartOf gives
// 110.
Vector2 RightPartOf(BoardFixture& f, int x, int y) {
    const engine::Rect r = f.Tile(x, y)->rectTransform()->screenRect();
    return {r.x + r.width * 0.8f, r.y + r.height * 0.5f};
}

// Goes through the popup that the clear button opens. The half second before the second tap gives
// the popup time to come up, and the one after it gives it time to go, so that the next gesture
// reaches the board.
void ClearNotes(BoardFixture& f) {
    f.driver().Tap(f.ui().clearButton->sceneObject());
    f.driver().Advance(0.5f);
    f.driver().Tap("Notes");
    f.driver().Advance(0.5f);
}

// The same path as ClearNotes with the other choice, "Confirm", which also takes away the values
// the player placed.
void ClearAll(BoardFixture& f) {
    f.driver().Tap(f.ui().clearButton->sceneObject());
    f.driver().Advance(0.5f);
    f.driver().Tap("Confirm");
    f.driver().Advance(0.5f);
}

// PlayEveryKindOfStep depends on this layout: (2, 0) is empty beside the filled (3, 0) for the
// drop on a neighbour, (0, 0) and (0, 1) are both empty for the move, and (1, 0) and (1, 1) take
// marks and are never filled, so the grid can't be won midway.
const std::initializer_list<std::pair<int, int>> HOLES = {{0, 0}, {1, 0}, {2, 0},
                                                          {0, 1}, {1, 1}, {5, 5}};

// Every kind of step, one after the other; answers the cells before the
// first and after each.
std::vector<MoveHistory::Cells> PlayEveryKindOfStep(BoardFixture& f) {
    const SudokuGame& game = *f.controller()->game();
    // Index i holds the cells after i steps, with index 0 the untouched grid. Nine steps follow,
    // so the result has ten entries and undoing step i must give entry i - 1.
    std::vector<MoveHistory::Cells> after{MoveHistory::Capture(game)};
    // A short advance lets the game handle the gesture before its cells are captured. Call it once
    // per expected history step, or the indices no longer line up with the history.
    auto step = [&] {
        f.driver().Advance(0.1f);
        after.push_back(MoveHistory::Capture(game));
    };
    f.DragTo(f.Tray(V(0, 0)), f.Tile(0, 0));  // a placement
    step();
    // The tap selects the empty tile, and a tray tap then marks it, since tap to place is off by
    // default. Two marks on one tile are two separate steps.
    f.driver().Tap(f.Tile(1, 0));
    f.driver().Tap(f.Tray(2));  // a mark
    step();
    f.driver().Tap(f.Tray(5));  // another
    step();
    // A drop on the filled (3, 0), left of its centre: its empty neighbour.
    f.DragTo(f.Tray(V(2, 0)), LeftPartOf(f, 3, 0));
    step();
    f.DragTo(f.Tile(0, 0), f.Tile(0, 1));  // a move: one step
    step();
    // The tray dropped on need not be the topping's own: letting go off the board is what removes
    // it.
    f.DragTo(f.Tile(0, 1), f.Tray(3));  // a removal
    step();
    f.driver().Tap(f.Tile(1, 1));
    f.driver().Tap(f.Tray(7));
    step();
    // The order of the two clears matters. By now (1, 0) and (1, 1) hold marks and (2, 0) holds a
    // placed value. Clearing the notes first leaves that value for ClearAll, so both steps change
    // something.
    ClearNotes(f);
    step();
    ClearAll(f);
    step();
    return after;
}

}  // namespace

// --- undo and redo

TEST(Undo, EveryKindOfStepIsUndoneAndRedoneOneAtATime) {
    BoardFixture f;
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(HOLES));
    const std::vector<MoveHistory::Cells> after = PlayEveryKindOfStep(f);
    const SudokuGame& game = *f.controller()->game();
    // Nine steps must give nine history entries. A move recorded as a removal plus a placement
    // would make ten and shift all the comparisons below, so the test stops here if the count is
    // off.
    ASSERT_EQ(f.controller()->history().size(), after.size() - 1);
    // Each step changed something: no two neighbours alike.
    for (size_t i = 1; i < after.size(); ++i) {
        // Without this, an undo that did nothing could still pass between two equal captures.
        EXPECT_NE(after[i], after[i - 1]) << i;
    }
    for (size_t i = after.size() - 1; i > 0; --i) {
        f.driver().Tap("UndoButton");
        EXPECT_EQ(MoveHistory::Capture(game), after[i - 1]) << "undo to " << i - 1;
        // The captured cells cover only the game's data; this also checks that the icons, marks
        // and trays were redrawn.
        ExpectViewMatches(f, "undo to " + std::to_string(i - 1));
    }
    // Nothing more to undo: the button does nothing.
    f.driver().Tap("UndoButton");
    EXPECT_EQ(MoveHistory::Capture(game), after[0]);
    for (size_t i = 1; i < after.size(); ++i) {
        f.driver().Tap("RedoButton");
        EXPECT_EQ(MoveHistory::Capture(game), after[i]) << "redo to " << i;
        ExpectViewMatches(f, "redo to " + std::to_string(i));
    }
    // Clues were never touched.
    const Board clues = WithHoles(HOLES);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            // Checked after the full run back and forth, which included a clear of the whole
            // board: neither the clue flags nor the clue values may have changed.
            EXPECT_EQ(game.IsClue(x, y), clues(x, y) != 0);
            if (clues(x, y) != 0) {
                EXPECT_EQ(game.Get(x, y), clues(x, y));
            }
        }
    }
}

TEST(Undo, ANewStepAfterAnUndoDropsTheStepsThatCouldBeRedone) {
    BoardFixture f;
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(HOLES));
    f.DragTo(f.Tray(V(0, 0)), f.Tile(0, 0));
    f.DragTo(f.Tray(V(1, 0)), f.Tile(1, 0));
    f.driver().Tap("UndoButton");
    // The undone placement on (1, 0) is replaced here by one on (2, 0). The history then holds the
    // steps for (0, 0) and (2, 0), which is 2 and not 3.
    f.DragTo(f.Tray(V(2, 0)), f.Tile(2, 0));
    f.driver().Advance(0.1f);
    const SudokuGame& game = *f.controller()->game();
    EXPECT_EQ(f.controller()->history().size(), 2u);
    EXPECT_FALSE(f.controller()->history().CanRedo());
    f.driver().Tap("RedoButton");
    // The dropped step must not come back through the button either, so (1, 0) stays empty.
    EXPECT_EQ(game.Get(1, 0), 0);
    f.driver().Tap("UndoButton");
    f.driver().Tap("UndoButton");
    EXPECT_EQ(game.Get(0, 0), 0);
    EXPECT_EQ(game.Get(2, 0), 0);
}

TEST(Undo, TheHistorySurvivesLeavingTheBoardAndARestart) {
    // Declared outside the inner block so that it outlives the first fixture. The second fixture
    // gets the same store, which is what makes this a restart.
    platform::MemoryPreferenceStore store;
    std::vector<MoveHistory::Cells> after;
    {
        BoardFixture f(540, 960, 1.0f / 60, &store);
        f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(HOLES));
        after = PlayEveryKindOfStep(f);
        // Three undos from entry 9 lead to entry 6, where (2, 0) still holds its placed topping
        // and three steps could be redone.
        for (int i = 0; i < 3; ++i) {
            f.driver().Tap("UndoButton");
        }
        // Carried off a tile when play leaves: that removal is a step too.
        f.driver().Press(f.Tile(2, 0));
        // The topping is in the air when the back click comes, and the pointer is released only
        // afterwards. Leaving has to settle the drag itself, or the topping would be neither on
        // the board nor in the history.
        f.driver().MoveTo(f.CenterOfTile(4, 4));
        f.controller()->HandleBackClick();
        f.driver().Release();
        f.driver().Advance(1.0f);
        EXPECT_TRUE(store.HasKey(MoveHistory::Key(Modes::SUDOKU_9x9_EASY)));
    }
    BoardFixture f(540, 960, 1.0f / 60, &store);
    SudokuGame* saved = f.state().board->GetCurrentBoard(Modes::SUDOKU_9x9_EASY);
    ASSERT_NE(saved, nullptr);
    // The saved game is copied into a new one for play, and the history has to fit that copy for
    // the undos below to work.
    BoardScreenController& c = f.Open(std::make_shared<SudokuGame>(*saved));
    const SudokuGame& game = *c.game();
    EXPECT_EQ(game.Get(2, 0), 0);
    // The removal made the redo steps go; its undo puts (2, 0) back.
    EXPECT_FALSE(f.controller()->history().CanRedo());
    f.driver().Tap("UndoButton");
    // With ten entries this is entry 6, the state just before the topping was carried off. The
    // next undo gives entry 5, before the removal made in the first session, so steps from both
    // before and after the undos were stored.
    EXPECT_EQ(MoveHistory::Capture(game), after[after.size() - 4]);
    f.driver().Tap("UndoButton");
    EXPECT_EQ(MoveHistory::Capture(game), after[after.size() - 5]);
    ExpectViewMatches(f, "after the restart");
}

TEST(Undo, AHistoryOfAnotherGridIsNotApplied) {
    platform::MemoryPreferenceStore store;
    {
        BoardFixture f(540, 960, 1.0f / 60, &store);
        f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(HOLES));
        f.DragTo(f.Tray(V(0, 0)), f.Tile(0, 0));
        f.driver().Advance(0.1f);
        f.controller()->HandleBackClick();
        f.driver().Advance(1.0f);
    }
    BoardFixture f(540, 960, 1.0f / 60, &store);
    // A new grid of the same mode replaces the one the history was taken on.
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{4, 4}}));
    EXPECT_FALSE(f.controller()->history().CanUndo());
    f.driver().Tap("UndoButton");
    // In the new grid (0, 0) is a clue. Applying the old step backwards would have emptied it.
    EXPECT_EQ(f.controller()->game()->Get(0, 0), V(0, 0));
}

TEST(Undo, AGroupCompletedAgainByARedoDoesNotPop) {
    BoardFixture f;
    // The second hole at (0, 8) keeps the grid from being won when row 0 is completed, so undo is
    // still available.
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{8, 0}, {0, 8}}));
    f.DragTo(f.Tray(V(8, 0)), f.Tile(8, 0));
    // The placement completes row 0: its neighbour pops 0.1 s later.
    f.driver().Advance(0.3f);
    // The pop shows as a scale below 1. Seeing it here first proves that the later check of a
    // steady scale looks at a tile that really would move.
    EXPECT_LT(f.ui().GetTileView(7, 0)->icon->rectTransform()->localScale().x, 0.95f);
    // Lets the first pop run out, so that its tail is not mistaken for one started by the redo.
    f.driver().Advance(1.5f);
    f.driver().Tap("UndoButton");
    EXPECT_EQ(f.controller()->game()->Get(8, 0), 0);
    f.driver().Tap("RedoButton");
    EXPECT_EQ(f.controller()->game()->Get(8, 0), V(8, 0));
    // Samples one second in 30 frames, well past the 0.3 s at which the first pop was visible. A
    // single look at the end could miss a pop that had already finished.
    for (int i = 0; i < 30; ++i) {
        f.driver().Advance(1.0f / 30);
        EXPECT_FLOAT_EQ(f.ui().GetTileView(7, 0)->icon->rectTransform()->localScale().x, 1) << i;
    }
}

TEST(Undo, WorksUntilTheGridIsWonAndEndsWithIt) {
    platform::MemoryPreferenceStore store;
    BoardFixture f(540, 960, 1.0f / 60, &store);
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{8, 8}, {7, 8}}));
    f.DragTo(f.Tray(V(7, 8)), f.Tile(7, 8));
    // Undo and redo still work with one hole left, and the stored history is there to be removed
    // by the win.
    f.driver().Tap("UndoButton");
    f.driver().Tap("RedoButton");
    f.driver().Advance(0.1f);
    EXPECT_TRUE(store.HasKey(MoveHistory::Key(Modes::SUDOKU_9x9_EASY)));
    f.DragTo(f.Tray(V(8, 8)), f.Tile(8, 8));
    f.driver().Advance(0.2f);
    ASSERT_FALSE(f.controller()->running());
    EXPECT_FALSE(store.HasKey(MoveHistory::Key(Modes::SUDOKU_9x9_EASY)));
    EXPECT_FALSE(Comforts(f).undoButton->sceneObject()->activeSelf());
    // The button is hidden after the win, so the controller is called directly: the refusal must
    // not depend on the button alone.
    f.controller()->Undo();
    EXPECT_EQ(f.controller()->game()->Get(8, 8), V(8, 8));
}

// --- the same-topping highlight

TEST(SameTopping, ASelectedToppingMarksItsTwinsAndMarksWithoutTouchingTheOtherStates) {
    // The expectations for the selected, highlit, normal and conflict states don't depend on the
    // setting, so running both ways shows that the highlight adds its own object and leaves those
    // alone.
    for (bool on : {true, false}) {
        BoardFixture f;
        ComfortSettings s;
        s.sameToppingHighlight = on;
        Use(f.state(), s);
        // (7, 1) holds the same value as (1, 0): its tray keeps one.
        f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}, {7, 1}, {4, 4}}));
        // A mark of the selected tile's topping on (4, 4), and a conflict
        // of it on (0, 0) with (1, 0) and (0, 3).
        f.driver().Tap(f.Tile(4, 4));
        // The topping is tapped as a mark first and then dragged from the same tray. The one piece
        // left there is still available because marking takes nothing from a tray.
        f.driver().Tap(f.Tray(V(1, 0)));
        f.driver().Tap(f.Tray(3));
        f.DragTo(f.Tray(V(1, 0)), f.Tile(0, 0));
        f.driver().Tap(f.Tile(1, 0));
        f.driver().Advance(0.1f);
        BoardComforts& comforts = Comforts(f);
        const int v = V(1, 0);
        EXPECT_EQ(comforts.highlightedValue(), on ? v : 0);
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                const int held = f.controller()->game()->Get(x, y);
                // The selected tile is not its own twin, but the wrongly placed topping on (0, 0)
                // is one: being in conflict doesn't exclude it.
                const bool twin = held == v && !(x == 1 && y == 0);
                EXPECT_EQ(comforts.SameGO(x, y)->activeSelf(), on && twin) << x << "," << y;
                TileView* tile = f.ui().GetTileView(x, y);
                const bool selected = x == 1 && y == 0;
                // The row, column and box of the selected (1, 0), without the tile itself.
                const bool highlit = !selected && (x == 1 || y == 0 || (x < 3 && y < 3));
                EXPECT_EQ(tile->selectedGO->activeSelf(), selected);
                EXPECT_EQ(tile->highlitGO->activeSelf(), highlit);
                EXPECT_EQ(tile->normalGO->activeSelf(), !selected && !highlit);
                // The conflict is centred on (0, 0), not on the selection: its row, column and box
                // catch (0, 0) itself, (1, 0) and (0, 3).
                EXPECT_EQ(tile->conflictGO->activeSelf(),
                          held == v && (x == 0 || y == 0 || (x < 3 && y < 3)));
            }
        }
        TileView* marked = f.ui().GetTileView(4, 4);
        EXPECT_EQ(
            marked->pencils[static_cast<size_t>(v - 1)]->sceneObject()->Find("Ring")->activeSelf(),
            on);
        // Mark 3 is on the same tile but is a different topping, so it gets no ring even with the
        // highlight on.
        EXPECT_FALSE(marked->pencils[2]->sceneObject()->Find("Ring")->activeSelf());
    }
}

TEST(SameTopping, ACarriedToppingMarksTheTilesThatHoldItAndNothingOnceDropped) {
    BoardFixture f;
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}, {4, 4}}));
    const int v = V(4, 4);
    f.driver().Press(f.Tray(v));
    f.driver().MoveTo(f.CenterOfTile(6, 6));
    f.driver().Advance(0.05f);
    int marked = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            // Nothing is selected here, so no tile is left out, unlike with a selected topping.
            const bool holds = f.controller()->game()->Get(x, y) == v;
            EXPECT_EQ(Comforts(f).SameGO(x, y)->activeSelf(), holds);
            marked += holds ? 1 : 0;
        }
    }
    // Nine less the hole at (4, 4). The count keeps the loop from passing on a board where no tile
    // holds the value.
    EXPECT_EQ(marked, 8);
    f.driver().Release(f.CenterOfTile(4, 4));
    f.driver().Advance(0.05f);
    EXPECT_EQ(Comforts(f).highlightedValue(), 0);
    // (4, 4) now holds the topping itself, yet the highlight belonged to the drag and ends with
    // it.
    EXPECT_FALSE(Comforts(f).SameGO(4, 4)->activeSelf());
}

// --- marks cleared by a placement

TEST(ClearMarks, APlacementTakesItsMarksFromItsGroupsAndOneUndoPutsThemBack) {
    for (bool on : {false, true}) {
        BoardFixture f;
        ComfortSettings s;
        s.clearMarksOnPlace = on;
        Use(f.state(), s);
        // (0, 0) takes value 1; (4, 0) shares its row, (0, 4) its column,
        // (1, 1) its box, (4, 4) none of them.
        f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}, {4, 0}, {0, 4}, {1, 1}, {4, 4}}));
        const int v = V(0, 0);
        // Each of the four tiles gets the mark that the placement may clear and then its own right
        // value as a second mark. The second one shows that only the placed value is taken away.
        for (auto [x, y] : {std::pair{4, 0}, {0, 4}, {1, 1}, {4, 4}}) {
            f.driver().Tap(f.Tile(x, y));
            f.driver().Tap(f.Tray(v));
            f.driver().Tap(f.Tray(V(x, y)));
        }
        f.driver().Advance(0.1f);
        const SudokuGame& game = *f.controller()->game();
        const MoveHistory::Cells before = MoveHistory::Capture(game);
        f.DragTo(f.Tray(v), f.Tile(0, 0));
        f.driver().Advance(0.1f);
        for (auto [x, y] : {std::pair{4, 0}, {0, 4}, {1, 1}}) {
            const std::vector<int32_t> expected =
                on ? std::vector<int32_t>{V(x, y)} : std::vector<int32_t>{v, V(x, y)};
            EXPECT_EQ(game.GetPencils(x, y), expected) << on << " " << x << "," << y;
        }
        EXPECT_EQ(game.GetPencils(4, 4), (std::vector<int32_t>{v, V(4, 4)}));
        ExpectViewMatches(f, "after the placement");
        f.driver().Tap("UndoButton");
        // The cleared marks are part of the placement's step. Were they recorded separately, one
        // undo would bring back only some of the cells.
        EXPECT_EQ(MoveHistory::Capture(game), before) << on;
        ExpectViewMatches(f, "after the undo");
    }
}

// --- tap to place

TEST(TapToPlace, ATrayTapPlacesOnTheSelectedEmptyTileAndTheNotesSwitchMarks) {
    BoardFixture f;
    ComfortSettings s;
    s.tapToPlace = true;
    Use(f.state(), s);
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}, {1, 0}, {2, 2}}));
    BoardComforts& comforts = Comforts(f);
    EXPECT_TRUE(comforts.notesButton->sceneObject()->activeSelf());
    f.driver().Tap(f.Tile(0, 0));
    f.driver().Tap(f.Tray(V(0, 0)));
    EXPECT_EQ(c.game()->Get(0, 0), V(0, 0));
    // A tap must not leave a topping picked up: nothing is carried and no floating copy remains.
    EXPECT_EQ(c.carriedValue(), 0);
    EXPECT_EQ(c.floatingTopping(), nullptr);
    // The tile stays selected; another tap on a filled tile's tray is a
    // refused mark, as before.
    EXPECT_EQ(c.selectedX(), 0);
    f.driver().Tap(f.Tray(4));
    EXPECT_EQ(c.game()->Get(0, 0), V(0, 0));
    // Notes on: the trays mark again.
    f.driver().Tap("NotesButton");
    EXPECT_TRUE(comforts.notesMode());
    EXPECT_TRUE(comforts.notesOnGO->activeSelf());
    f.driver().Tap(f.Tile(1, 0));
    f.driver().Tap(f.Tray(5));
    f.driver().Tap(f.Tray(V(1, 0)));
    EXPECT_EQ(c.game()->Get(1, 0), 0);
    EXPECT_EQ(c.game()->GetPencils(1, 0), (std::vector<int32_t>{5, V(1, 0)}));
    f.driver().Tap("NotesButton");
    // The tile is still selected and already carries this value as a mark. With notes off, the
    // same tap on the same tray now places it.
    f.driver().Tap(f.Tray(V(1, 0)));
    EXPECT_EQ(c.game()->Get(1, 0), V(1, 0));
    // The last placement wins the grid as a drop would.
    f.driver().Tap(f.Tile(2, 2));
    f.driver().Tap(f.Tray(V(2, 2)));
    EXPECT_FALSE(c.running());
}

TEST(TapToPlace, OffATrayTapOnlyMarksAndThereIsNoNotesSwitch) {
    BoardFixture f;
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}}));
    EXPECT_FALSE(Comforts(f).notesButton->sceneObject()->activeSelf());
    f.driver().Tap(f.Tile(0, 0));
    // This is the right value for the only hole, so placing it would have won the grid; with the
    // setting off it becomes a mark.
    f.driver().Tap(f.Tray(V(0, 0)));
    EXPECT_EQ(c.game()->Get(0, 0), 0);
    EXPECT_EQ(c.game()->GetPencils(0, 0), (std::vector<int32_t>{V(0, 0)}));
}

TEST(TapToPlace, TilesAndTraysCarryTextLabels) {
    BoardFixture f;
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{4, 2}, {0, 0}}));
    f.driver().Tap(f.Tile(4, 2));
    f.driver().Tap(f.Tray(2));
    f.driver().Tap(f.Tray(7));
    f.driver().Advance(0.1f);
    // Looks the name up through the running game's own choice of toppings, so the test doesn't
    // depend on which topping stands for a value. Values start at 1 and topping slots at 0, hence
    // the minus one.
    auto name = [](int value) {
        return RunningServices()
            .toppings.Get(RunningServices().state.topping->GetToppingId(value - 1))
            .name;
    };
    // Labels count from 1 and name the row first, so x = 4, y = 2 reads as row 3, column 5.
    EXPECT_EQ(f.Tile(4, 2)->GetComponent<AccessibleLabel>()->text,
              "row 3, column 5: empty, marks " + name(2) + " and " + name(7));
    EXPECT_EQ(f.Tile(1, 0)->GetComponent<AccessibleLabel>()->text,
              "row 1, column 2: " + name(V(1, 0)) + ", given");
    EXPECT_EQ(f.Tray(V(0, 0))->GetComponent<AccessibleLabel>()->text,
              name(V(0, 0)) + " tray, 1 left");
    EXPECT_EQ(f.driver().Require("UndoButton")->GetComponent<AccessibleLabel>()->text, "undo");
}

// --- digits

TEST(Digits, EveryToppingTrayAndMarkShowsItsValueOnlyWhenOn) {
    for (bool on : {false, true}) {
        BoardFixture f;
        ComfortSettings s;
        s.toppingDigits = on;
        Use(f.state(), s);
        f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}}));
        f.driver().Tap(f.Tile(0, 0));
        f.driver().Tap(f.Tray(6));
        f.driver().Advance(0.1f);
        // The digit object exists with the setting off too; it is only inactive and its text
        // empty.
        engine::SceneObject* digit = f.Tile(3, 3)->Find("Icon/Digit");
        EXPECT_EQ(digit->activeSelf(), on);
        EXPECT_EQ(digit->Find("Text")->GetComponent<engine::Text>()->text,
                  on ? std::to_string(V(3, 3)) : "");
        // An empty tile shows no digit in either case, as there is no topping to number.
        EXPECT_FALSE(f.Tile(0, 0)->Find("Icon/Digit")->activeSelf());
        for (int id = 1; id <= 9; ++id) {
            EXPECT_EQ(f.Tray(id)->Find("Digit")->activeSelf(), on);
        }
        TileView* marked = f.ui().GetTileView(0, 0);
        for (int m = 1; m <= 9; ++m) {
            // Only the mark that was set shows its digit; the eight unset ones must not, even with
            // the setting on.
            EXPECT_EQ(marked->pencils[static_cast<size_t>(m - 1)]
                          ->sceneObject()
                          ->Find("Digit")
                          ->activeSelf(),
                      on && m == 6);
        }
    }
}

// --- drag feedback

TEST(DragFeedback, AFingerSeesTheToppingLiftedAndItsGhostWhereTheDropWouldGo) {
    BoardFixture f;
    // The flag is shared by the whole process, so it is set back at the end for the tests that
    // follow. No setting is written: with the default, touch alone turns the feedback on.
    engine::Input::SetPointerIsTouch(true);
    // (0, 0) and (2, 0) empty; (1, 0) holds a clue between them.
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}, {2, 0}}));
    BoardComforts& comforts = Comforts(f);
    const int v = V(0, 0);
    f.driver().Press(f.Tray(v));
    f.driver().MoveTo(f.CenterOfTile(5, 5));
    // The expected ghost is either on a tile, with tray 0, or on a tray, with x and y at -1.
    struct Case {
        const char* where;
        Vector2 at;
        int x, y, tray;
    };
    const Case cases[] = {
        {"an empty tile", f.CenterOfTile(0, 0), 0, 0, 0},
        {"a clue, right of centre: its empty neighbour", RightPartOf(f, 1, 0), 2, 0, 0},
        {"a clue, left of centre: its empty neighbour", LeftPartOf(f, 1, 0), 0, 0, 0},
        {"a clue whose neighbour is filled: the tray", RightPartOf(f, 4, 4), -1, -1, v},
        {"off the board", f.driver().CenterOf(f.Tray(3)), -1, -1, v},
    };
    // One press runs through all the cases, so the ghost has to leave its previous target each
    // time. Over tray 3 it still shows on tray v, where the topping would return.
    for (const Case& k : cases) {
        f.driver().MoveTo(k.at);
        f.driver().Advance(0.02f);
        EXPECT_TRUE(comforts.ghostShown()) << k.where;
        EXPECT_EQ(comforts.ghostX(), k.x) << k.where;
        EXPECT_EQ(comforts.ghostY(), k.y) << k.where;
        EXPECT_EQ(comforts.ghostTray(), k.tray) << k.where;
        // About one tile above the finger.
        const engine::Vector3 p = c.floatingTopping()->rectTransform()->position();
        const float tile = f.Tile(0, 0)->rectTransform()->screenRect().height;
        EXPECT_NEAR(p.x, k.at.x, 0.01f) << k.where;
        // The lift is one tile height upwards: with tiles 50 high and the finger at y = 300, the
        // topping is drawn at 350. The ghost above is still worked out from the finger, not from
        // the lifted topping.
        EXPECT_NEAR(p.y, k.at.y + tile, 0.01f) << k.where;
    }
    // The drop still goes where the finger is released.
    f.driver().MoveTo(RightPartOf(f, 1, 0));
    f.driver().Release(RightPartOf(f, 1, 0));
    f.driver().Advance(0.02f);
    // The value belongs to (0, 0), but the drop obeys the finger and not the solution: right of
    // the clue's centre it lands on (2, 0), where the ghost was.
    EXPECT_EQ(c.game()->Get(2, 0), v);
    EXPECT_FALSE(comforts.ghostShown());
    engine::Input::SetPointerIsTouch(false);
}

TEST(DragFeedback, AMouseCarriesTheToppingUnderThePointerWithNoGhostUnlessAsked) {
    for (auto feedback : {ComfortSettings::Feedback::Automatic, ComfortSettings::Feedback::On}) {
        BoardFixture f;
        engine::Input::SetPointerIsTouch(false);
        ComfortSettings s;
        s.dragFeedback = feedback;
        Use(f.state(), s);
        BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}}));
        f.driver().Press(f.Tray(V(0, 0)));
        f.driver().MoveTo(f.CenterOfTile(5, 5));
        f.driver().MoveTo(f.CenterOfTile(0, 0));
        f.driver().Advance(0.02f);
        const bool on = feedback == ComfortSettings::Feedback::On;
        EXPECT_EQ(Comforts(f).ghostShown(), on);
        // The lift and the ghost go together: with Automatic and a mouse both are absent, and with
        // On the mouse gets both.
        const float lift = on ? f.Tile(0, 0)->rectTransform()->screenRect().height : 0;
        EXPECT_NEAR(c.floatingTopping()->rectTransform()->position().y,
                    f.CenterOfTile(0, 0).y + lift, 0.01f);
        f.driver().Release(f.CenterOfTile(0, 0));
    }
}

// --- the settings and their defaults

TEST(ComfortSettingsPage, SwitchesFlipTheStoredFlagsAndTheBoardFollowsAtOnce) {
    platform::MemoryPreferenceStore store;
    BoardFixture f(540, 960, 1.0f / 60, &store);
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles({{0, 0}}));
    // A fresh save holds no comfort key: the defaults are the absence.
    for (const char* key : {ComfortSettings::SAME_TOPPING_HIGHLIGHT_OFF,
                            ComfortSettings::CLEAR_MARKS_ON_PLACE, ComfortSettings::TAP_TO_PLACE,
                            ComfortSettings::TOPPING_DIGITS, ComfortSettings::DRAG_FEEDBACK}) {
        // The highlight is on by default, so its key records that it is off; a missing key then
        // means the default for it as for the others.
        EXPECT_FALSE(store.HasKey(std::string("default-save/") + key)) << key;
    }
    f.driver().Tap(f.ui().settingButton->sceneObject());
    f.driver().Advance(0.6f);
    f.driver().Tap("ComfortsButton");
    f.driver().Advance(0.6f);
    auto* page = f.driver().FindComponent<ComfortsPopup>("ComfortsPopup");
    ASSERT_NE(page, nullptr);
    const bool expected[ComfortsPopup::SWITCHES] = {true, false, false, false, false, false, false};
    for (int i = 0; i < ComfortsPopup::SWITCHES; ++i) {
        EXPECT_EQ(page->IsOn(static_cast<ComfortsPopup::Switch>(i)), expected[i]) << i;
    }
    for (const char* name : {"SameToppingSwitch", "TapToPlaceSwitch", "DigitsSwitch",
                             "DragFeedbackSwitch", "ClearMarksSwitch"}) {
        f.driver().Tap(name);
    }
    // Stored 1 here means the highlight was switched off, while for the other switches it means
    // on. The knob sprites below show the player's side of the same flags: digits on, highlight
    // off.
    EXPECT_EQ(store.GetInt("default-save/SAME_TOPPING_HIGHLIGHT_OFF"), 1);
    EXPECT_EQ(store.GetInt("default-save/TAP_TO_PLACE"), 1);
    EXPECT_EQ(store.GetInt("default-save/TOPPING_DIGITS"), 1);
    EXPECT_EQ(store.GetInt("default-save/CLEAR_MARKS_ON_PLACE"), 1);
    EXPECT_EQ(store.GetInt("default-save/DRAG_FEEDBACK"), 1);
    EXPECT_EQ(page->knobs[ComfortsPopup::DIGITS]->sprite.name, "sprites/switch_on");
    EXPECT_EQ(page->knobs[ComfortsPopup::SAME_TOPPING]->sprite.name, "sprites/switch_off");
    // Two popups are stacked, the comforts page over the settings, so it takes two closings with a
    // wait after each before taps reach the board.
    f.driver().Tap(f.driver().Require("ComfortsPopup")->Find("Card/Face/BackButton"));
    f.driver().Advance(0.6f);
    f.driver().Tap("CloseButton");
    f.driver().Advance(0.6f);
    // The board under the popups took the change.
    EXPECT_TRUE(Comforts(f).settings().tapToPlace);
    EXPECT_TRUE(Comforts(f).notesButton->sceneObject()->activeSelf());
    EXPECT_TRUE(f.Tile(3, 3)->Find("Icon/Digit")->activeSelf());
    f.driver().Tap(f.Tile(0, 0));
    f.driver().Tap(f.Tray(V(0, 0)));
    // The board was opened before the switches were tapped. A tray tap that now fills the only
    // hole and wins shows that the new setting drives the play, not just the look.
    EXPECT_FALSE(c.running());
}
