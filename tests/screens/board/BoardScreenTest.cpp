// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "BoardFixture.h"
#include "app/ContentStore.h"
#include "app/PanScreenViewManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "popups/NoticePopup.h"
#include "screens/board/ResultPopup.h"

using namespace board_test;
using engine::Vector2;

namespace {

// A 9x9 Easy board with the solution but the listed cells empty.
Board WithHoles(int n, std::initializer_list<std::pair<int, int>> holes) {
    // Starting from the full solution gives each hole a known right answer, Solved(n)(x, y), and
    // leaves one topping in that value's tray for each of its cells that was emptied.
    Board b = Solved(n);
    for (auto [x, y] : holes) {
        b(x, y) = 0;
    }
    return b;
}

// The state is a pointer to member, so the same loop can count highlitGO, selectedGO, normalGO or
// conflictGO. w and h must not exceed the size of the open board, since GetTileView is asked for
// each pair.
int CountActive(BoardUI& ui, int w, int h, engine::Ref<engine::SceneObject> TileView::*state) {
    int count = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            count += (ui.GetTileView(x, y)->*state)->activeSelf() ? 1 : 0;
        }
    }
    return count;
}

// Looks at direct children only and skips those being destroyed, so a popup on its way out does
// not count as a second one.
int PopupsOf(engine::SceneObject* container, const std::string& name) {
    int n = 0;
    for (const auto& child : container->children()) {
        n += child->name == name && !child->isDestroying() ? 1 : 0;
    }
    return n;
}

}  // namespace

// --- the view

TEST(BoardView, NineByNineBuildsItsBoxesInReadingOrderWithTheRimPaddings) {
    BoardFixture f;
    f.Open(Modes::SUDOKU_9x9_EASY, Solved(9));
    BoardUI& ui = f.ui();
    ASSERT_EQ(ui.boardContainer->childCount(), 9u);
    EXPECT_EQ(ui.Tiles().size(), 81u);
    for (int box = 0; box < 9; ++box) {
        engine::SceneObject* slice = ui.boardContainer->GetChild(static_cast<size_t>(box));
        EXPECT_EQ(slice->GetComponent<engine::Image>()->sprite.name,
                  "sprites/slice9x9_" + std::to_string(box));
        const engine::Padding p = slice->GetComponent<engine::GridLayoutGroup>()->padding;
        const int i = box / 3, j = box % 3;
        // The rims are deep enough for the corner tiles to sit on the pizza.
        EXPECT_EQ(p.top, i == 0 ? 36 : 2) << box;
        EXPECT_EQ(p.bottom, i == 2 ? 48 : 14) << box;
        EXPECT_EQ(p.left, j == 0 ? 44 : 6) << box;
        EXPECT_EQ(p.right, j == 2 ? 44 : 6) << box;
    }
    // Tile [4, 7]: box row 2, box column 1, row 1 and column 1 inside it.
    engine::SceneObject* tile = f.Tile(4, 7);
    EXPECT_EQ(tile->parent(), ui.boardContainer->GetChild(7));
    EXPECT_EQ(tile->GetSiblingIndex(), 4);
    // The pizza joins: box edges line up across the board.
    const engine::Rect a = f.Tile(2, 0)->rectTransform()->screenRect();
    const engine::Rect b = f.Tile(3, 0)->rectTransform()->screenRect();
    // (the board is scaled as a whole to the window)
    const float scale = ui.boardScale() * engine::Scene::Current()->canvasScale();
    EXPECT_NEAR(b.x - (a.x + a.width), (6 + 6 + 6) * scale, 0.6f);
}

// A mark has its own place by its value, in a grid of the box's shape, and
// is a third of the tile's side (half on the tutorial's 2x2 boxes), so the
// player finds a topping's mark where it always is.
TEST(BoardView, MarksSitAtTheirValuesPlaceAndReadAsToppings) {
    const struct {
        int32_t mode;
        int size, box;
    } cases[] = {{Modes::SUDOKU_9x9_EASY, 9, 3}, {Modes::SUDOKU_4x4_TUTORIAL, 4, 2}};
    for (const auto& c : cases) {
        BoardFixture f;
        f.Open(c.mode, Solved(c.size));
        TileView* tile = f.ui().GetTileView(0, 0);
        const std::vector<int32_t> marks = {c.size, 1};  // out of order
        tile->SetPencils(marks);
        engine::Scene::Current()->UpdateLayout();
        const engine::Rect t = tile->rectTransform()->screenRect();
        const float cell = t.width / static_cast<float>(c.box);
        for (int32_t value : marks) {
            const engine::Rect m =
                tile->pencils[static_cast<size_t>(value - 1)]->rectTransform()->screenRect();
            const int column = (value - 1) % c.box;
            const int row = (value - 1) / c.box;  // from the top
            EXPECT_NEAR(m.center().x, t.x + (static_cast<float>(column) + 0.5f) * cell, 1)
                << c.size << ": " << value;
            EXPECT_NEAR(m.center().y, t.y + t.height - (static_cast<float>(row) + 0.5f) * cell, 1)
                << c.size << ": " << value;
            EXPECT_GE(m.width, t.width / 3 - 0.5f) << c.size << ": " << value;
        }
    }
}

// The rows of trays are the same for both board sizes: trays 1 to 5 stay in the first row and 6 to
// 9 in the second. Tray 5 therefore sits in the first row but is hidden on a 4x4 board, which has
// no value 5.
TEST(BoardView, TutorialBoardUsesItsFourSlicesAndHidesTraysFiveToNine) {
    BoardFixture f;
    f.Open(Modes::SUDOKU_4x4_TUTORIAL, Solved(4));
    BoardUI& ui = f.ui();
    ASSERT_EQ(ui.boardContainer->childCount(), 4u);
    for (int box = 0; box < 4; ++box) {
        EXPECT_EQ(ui.boardContainer->GetChild(static_cast<size_t>(box))
                      ->GetComponent<engine::Image>()
                      ->sprite.name,
                  "sprites/slice4x4_" + std::to_string(box));
    }
    for (int id = 1; id <= 9; ++id) {
        EXPECT_EQ(f.Tray(id)->parent(), id <= 5 ? ui.containerRow1.get() : ui.containerRow2.get());
        EXPECT_EQ(f.Tray(id)->activeSelf(), id <= 4) << id;
    }
}

TEST(BoardView, PencilPicturesFollowTheirValuesAndATileValueHidesThem) {
    BoardFixture f;
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}}));
    TileView* tile = f.ui().GetTileView(0, 0);
    const std::vector<int32_t> marks{9, 2};
    tile->SetPencils(marks);
    for (int m = 0; m < 9; ++m) {
        EXPECT_EQ(tile->pencils[static_cast<size_t>(m)]->color.a, m == 8 || m == 1 ? 1 : 0) << m;
        EXPECT_EQ(tile->pencils[static_cast<size_t>(m)]->sprite,
                  RunningController()->Current<BoardScreenController>()->ui()->GetSprite(m + 1));
    }
    f.ui().SetTile(0, 0, 0);
    for (const auto& pencil : tile->pencils) {
        EXPECT_EQ(pencil->color.a, 0);
    }
    EXPECT_EQ(tile->icon->color.a, 0);
}

// The longer axis of the offset decides the side, and a tie goes to the horizontal one: (10, 10)
// is right, (10, 11) is up. Horizontally only a positive offset counts as right, so (0, 0) falls
// to the left. The y result is in screen direction, +1 for up.
TEST(BoardView, ReleaseSides) {
    struct Case {
        Vector2 d;
        int x, y;
    } cases[] = {{{10, 10}, 1, 0}, {{10, 11}, 0, 1},    {{0, 0}, -1, 0}, {{-3, 1}, -1, 0},
                 {{2, -9}, 0, -1}, {{-10, -10}, -1, 0}, {{5, 0}, 1, 0}};
    for (const Case& c : cases) {
        // Neither 7 is a possible answer, so an output that ReleaseSide left unwritten would show
        // up.
        int x = 7, y = 7;
        TileView::ReleaseSide(c.d, x, y);
        EXPECT_EQ(x, c.x) << c.d.x << "," << c.d.y;
        EXPECT_EQ(y, c.y) << c.d.x << "," << c.d.y;
    }
}

// --- dragging

TEST(BoardScreen, DraggingOutOfATrayPlacesTheToppingOnAnEmptyTile) {
    BoardFixture f;
    // Value 1 is missing from (0, 0) only.
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}, {1, 0}}));
    const int v = Solved(9)(0, 0);
    EXPECT_EQ(f.TrayCount(v), 1);
    f.driver().Press(f.Tray(v));
    f.driver().MoveTo(engine::SceneDriver::CenterOf(f.Tray(v)) + Vector2{0, 40});
    // Carried: the last one is out of its tray, which shows it complete.
    EXPECT_EQ(c.carriedValue(), v);
    EXPECT_EQ(f.TrayCount(v), 0);
    EXPECT_EQ(f.TrayIcon(v), "complete");
    ASSERT_NE(c.floatingTopping(), nullptr);
    EXPECT_FALSE(c.floatingTopping()->raycastTarget);
    f.driver().MoveTo(f.CenterOfTile(0, 0));
    f.driver().Release(f.CenterOfTile(0, 0));
    EXPECT_EQ(c.game()->Get(0, 0), v);
    EXPECT_EQ(c.carriedValue(), 0);
    EXPECT_EQ(c.floatingTopping(), nullptr);
    EXPECT_EQ(f.TrayCount(v), 0);
    EXPECT_EQ(f.TrayIcon(v), "complete");
    EXPECT_EQ(f.ui().GetTileView(0, 0)->icon->sprite,
              RunningController()->Current<BoardScreenController>()->ui()->GetSprite(v));
}

TEST(BoardScreen, ReleasingTheLastToppingAnywhereElseRestoresItsTray) {
    BoardFixture f;
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}, {1, 0}}));
    const int v = Solved(9)(0, 0);
    // Over the title, outside every tile and tray.
    f.DragTo(f.Tray(v), engine::SceneDriver::CenterOf(f.ui().titleText->sceneObject()));
    // A refused drop undoes the pick-up: the count goes back from 0 to 1 and the "complete"
    // picture is taken away again.
    EXPECT_EQ(c.carriedValue(), 0);
    EXPECT_EQ(f.TrayCount(v), 1);
    EXPECT_EQ(f.TrayIcon(v), "");
    EXPECT_EQ(c.game()->Get(0, 0), 0);
}

TEST(BoardScreen, DraggingOffATileCarriesItBackToItsTrayNotItsTile) {
    BoardFixture f;
    Board clues = WithHoles(9, {{0, 0}, {1, 0}});
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues);
    const int v = Solved(9)(1, 0);
    // Set before the board opens, but as a played value and not a clue, so the tile can be
    // dragged. With it all nine of v are on the board and its tray starts at 0.
    game->Set(1, 0, v);
    BoardScreenController& c = f.Open(game);
    EXPECT_EQ(f.TrayCount(v), 0);
    f.driver().Press(f.Tile(1, 0));
    f.driver().MoveTo(f.CenterOfTile(1, 0) + Vector2{0, -30});
    // The tile is empty at once; the tray does not change but offers its
    // drop icon.
    EXPECT_EQ(c.game()->Get(1, 0), 0);
    EXPECT_EQ(c.carriedValue(), v);
    // Unlike a pick-up from a tray, lifting from a tile leaves the count alone until the release.
    // The topping is then neither on the board nor counted in its tray.
    EXPECT_EQ(f.TrayCount(v), 0);
    EXPECT_EQ(f.TrayIcon(v), "drop");
    // Released over another tray: back into its own tray.
    const int other = v == 9 ? 1 : v + 1;
    f.driver().MoveTo(engine::SceneDriver::CenterOf(f.Tray(other)));
    f.driver().Release(engine::SceneDriver::CenterOf(f.Tray(other)));
    EXPECT_EQ(c.carriedValue(), 0);
    // The tray under the pointer plays no part: the value alone picks the tray, so v goes from 0
    // to 1 and the tile stays empty.
    EXPECT_EQ(f.TrayCount(v), 1);
    EXPECT_EQ(f.TrayIcon(v), "");
    EXPECT_EQ(c.game()->Get(1, 0), 0);
}

// Clues are fixed. The drag ends over an empty tile that would accept a topping, so an empty (0,
// 0) shows that nothing was picked up at the start.
TEST(BoardScreen, ADragThatBeginsOnAClueCarriesNothing) {
    BoardFixture f;
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}}));
    const int v = Solved(9)(5, 5);
    f.DragTo(f.Tile(5, 5), f.Tile(0, 0));
    EXPECT_EQ(c.game()->Get(5, 5), v);
    EXPECT_EQ(c.game()->Get(0, 0), 0);
    EXPECT_EQ(c.carriedValue(), 0);
}

// A drop on a filled tile goes to the neighbour on the side of the release
// when that one is empty.
TEST(BoardScreen, NeighbourRule) {
    struct Case {
        const char* what;
        int fx, fy;      // the filled tile dropped on
        Vector2 offset;  // release point from its centre, screen units (y up)
        int tx, ty;      // where the topping lands; -1: refused
    } cases[] = {
        {"right of it", 4, 4, {15, 3}, 5, 4},
        {"left of it", 4, 4, {-15, 3}, 3, 4},
        {"above it", 4, 4, {3, 15}, 4, 3},
        {"below it", 4, 4, {3, -15}, 4, 5},
        {"exactly on it: the left", 4, 4, {0, 0}, 3, 4},
        {"below the bottom row", 4, 8, {0, -15}, -1, -1},
        {"left of the left column", 0, 4, {-15, 0}, -1, -1},
    };
    // Each case gets a fresh board, since a successful drop fills one of the empty neighbours the
    // next case relies on.
    for (const Case& k : cases) {
        BoardFixture f;
        // Every neighbour of the filled tile is empty.
        Board clues = Solved(9);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = k.fx + dx, y = k.fy + dy;
                // The exclusive or keeps the four side neighbours: (1, 0) passes, while (0, 0) and
                // (1, 1) do not. The bounds drop cells off the board, so (4, 8) gets three holes
                // instead of four.
                if ((dx == 0) != (dy == 0) && x >= 0 && x < 9 && y >= 0 && y < 9) {
                    clues(x, y) = 0;
                }
            }
        }
        BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, clues);
        // Using the answer of the landing cell guarantees that its tray has a topping to give, as
        // that cell is one of the holes.
        const int v = k.tx >= 0 ? Solved(9)(k.tx, k.ty) : 1;
        const int before = f.TrayCount(v);
        // The offset is added in screen units, so {3, 15} is mainly upwards and aims at row 3 from
        // row 4. For {0, -15} on row 8 the target would be row 9: the drop is refused, although
        // the other three neighbours are empty.
        f.DragTo(f.Tray(v), f.CenterOfTile(k.fx, k.fy) + k.offset);
        EXPECT_EQ(c.carriedValue(), 0) << k.what;
        if (k.tx >= 0) {
            EXPECT_EQ(c.game()->Get(k.tx, k.ty), v) << k.what;
            EXPECT_EQ(f.TrayCount(v), before - 1) << k.what;
        } else {
            EXPECT_EQ(f.TrayCount(v), before) << k.what;
            EXPECT_TRUE(c.game()->IsFull() == false) << k.what;
        }
    }
}

// Pressing again without a release must not leave the first drag half open: the carried value and
// its floating picture both have to be gone once the second finger is up.
TEST(BoardScreen, ASecondFingerDuringADragEndsItCleanly) {
    BoardFixture f;
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}, {1, 0}}));
    const int v = Solved(9)(0, 0);
    f.driver().Press(f.Tray(v));
    f.driver().MoveTo(f.CenterOfTile(0, 0));
    ASSERT_EQ(c.carriedValue(), v);
    // A new press while the first is held: the first ends where it is.
    f.driver().Press(f.CenterOfTile(1, 0));
    f.driver().Release(f.CenterOfTile(1, 0));
    f.driver().Frame();
    EXPECT_EQ(c.carriedValue(), 0);
    EXPECT_EQ(c.floatingTopping(), nullptr);
    EXPECT_EQ(f.driver().Find("FloatingTopping"), nullptr);
    EXPECT_EQ(c.game()->Get(0, 0) + f.TrayCount(v), v + 0 + (c.game()->Get(0, 0) ? 0 : 1));
}

TEST(BoardScreen, BackWhileCarryingLeavesNoFloatingTopping) {
    BoardFixture f;
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}}));
    const int v = Solved(9)(0, 0);
    f.driver().Press(f.Tray(v));
    const engine::Vector2 over = f.CenterOfTile(4, 4);  // the board is gone after the back
    f.driver().MoveTo(over);
    ASSERT_NE(c.floatingTopping(), nullptr);
    RunningGame()->Back();
    f.driver().Advance(0.6f);
    f.driver().Release(over);
    f.driver().Advance(0.6f);
    EXPECT_EQ(f.driver().Find("FloatingTopping"), nullptr);
}

// --- taps: selection, marks and overlays

TEST(BoardScreen, SelectionHighlightsRowColumnAndBox) {
    struct Case {
        int mode, n, x, y, highlit;
    } cases[] = {{Modes::SUDOKU_4x4_TUTORIAL, 4, 1, 2, 7},
                 {Modes::SUDOKU_9x9_EASY, 9, 4, 7, 20},
                 {Modes::SUDOKU_9x9_EASY, 9, 0, 0, 20}};
    // The selected tile is not counted as highlit. On 9x9 that gives 8 in the row, 8 in the column
    // and 4 more in the box, 20 in all, with 81 - 20 - 1 = 60 normal. On 4x4 it is 3 + 3 + 1 = 7,
    // leaving 8 normal.
    for (const Case& k : cases) {
        BoardFixture f;
        BoardScreenController& c = f.Open(k.mode, Solved(k.n));
        f.driver().Tap(f.Tile(k.x, k.y));
        EXPECT_EQ(c.selectedX(), k.x);
        EXPECT_EQ(CountActive(f.ui(), k.n, k.n, &TileView::highlitGO), k.highlit);
        EXPECT_EQ(CountActive(f.ui(), k.n, k.n, &TileView::selectedGO), 1);
        EXPECT_EQ(CountActive(f.ui(), k.n, k.n, &TileView::normalGO), k.n * k.n - k.highlit - 1);
    }
}

TEST(BoardScreen, MarksToggleAndDimTheTraysOfOtherToppings) {
    BoardFixture f;
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{2, 2}}));
    f.driver().Tap(f.Tile(2, 2));
    f.driver().Tap(f.Tray(3));
    f.driver().Tap(f.Tray(7));
    EXPECT_THAT(c.game()->GetPencils(2, 2), testing::ElementsAre(3, 7));
    for (int id = 1; id <= 9; ++id) {
        // With an empty tile selected, the trays mirror its marks: those of 3 and 7 stay bright
        // and the other seven are dimmed.
        EXPECT_EQ(f.TrayDimmed(id), id != 3 && id != 7) << id;
    }
    TileView* tile = f.ui().GetTileView(2, 2);
    EXPECT_EQ(tile->pencils[2]->color.a, 1);
    EXPECT_EQ(tile->pencils[6]->color.a, 1);
    // Tray 5 twice: on and off again.
    f.driver().Tap(f.Tray(5));
    // Marks are kept in the order they were made, not sorted, so 5 comes after 7.
    EXPECT_THAT(c.game()->GetPencils(2, 2), testing::ElementsAre(3, 7, 5));
    f.driver().Tap(f.Tray(5));
    EXPECT_THAT(c.game()->GetPencils(2, 2), testing::ElementsAre(3, 7));
    // A filled tile undims every tray and takes no marks.
    f.driver().Tap(f.Tile(4, 4));
    f.driver().Tap(f.Tray(1));
    for (int id = 1; id <= 9; ++id) {
        EXPECT_FALSE(f.TrayDimmed(id)) << id;
    }
    EXPECT_TRUE(c.game()->GetPencils(4, 4).empty());
    // A drag from a tray clears the selection.
    f.DragTo(f.Tray(1), engine::SceneDriver::CenterOf(f.ui().titleText->sceneObject()));
    // -1 means that no tile is selected; the highlight of row, column and box goes with the
    // selection.
    EXPECT_EQ(c.selectedX(), -1);
    EXPECT_EQ(CountActive(f.ui(), 9, 9, &TileView::highlitGO), 0);
}

TEST(BoardScreen, ConflictsAreMarkedOnBothTilesOfARepeat) {
    BoardFixture f;
    // (0, 0) and (1, 0) empty; put (1, 0)'s value on (0, 0): it repeats in
    // the row and box.
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}, {1, 0}}));
    // The tray of this value has one to give because its own cell, (1, 0), is a hole.
    const int wrong = Solved(9)(1, 0);
    f.DragTo(f.Tray(wrong), f.Tile(0, 0));
    EXPECT_EQ(c.game()->Get(0, 0), wrong);
    EXPECT_TRUE(f.ui().GetTileView(0, 0)->conflictGO->activeSelf());
    // The other copy of the value is found in column 0: a solved grid has it once in each column,
    // while the copy of row 0 and box 0 belonged to the emptied (1, 0). The placed tile and that
    // one make at least two.
    EXPECT_GE(CountActive(f.ui(), 9, 9, &TileView::conflictGO), 2);
}

// --- timer, clearing, tutorial

TEST(BoardScreen, ResumingShowsTheStoredPlayTimeAndCountsOn) {
    BoardFixture f;
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY),
                                             WithHoles(9, {{0, 0}}));
    game->SetDuration(100);
    BoardScreenController& c = f.Open(game);
    // Opening a stored game must not restart its clock. 100 seconds are 1 minute and 40 seconds,
    // and two more seconds of play make 00:01:42.
    EXPECT_EQ(c.game()->Duration(), 100);
    EXPECT_EQ(f.ui().timerText->text, "00:01:40");
    f.driver().Advance(2.0f);
    EXPECT_EQ(f.ui().timerText->text, "00:01:42");
    // The game is the mode's grid in progress, the very object.
    EXPECT_EQ(f.state().board->GetCurrentBoard(Modes::SUDOKU_9x9_EASY), game.get());
}

TEST(BoardScreen, ClearingKeepsCluesAndTimeClearingNotesKeepsValues) {
    BoardFixture f;
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY),
                                             WithHoles(9, {{0, 0}, {1, 0}, {2, 0}}));
    game->Set(0, 0, Solved(9)(1, 0));  // a conflict
    game->AddPencil(1, 0, 4);
    game->SetDuration(30);
    BoardScreenController& c = f.Open(game);
    // Makes sure there is a conflict to begin with; otherwise the count of 0 at the end would
    // prove nothing.
    ASSERT_GT(CountActive(f.ui(), 9, 9, &TileView::conflictGO), 0);

    // The clear button only opens a popup, and the choice made there decides what goes. The waits
    // let it open before the tap and close before the button is used again.
    f.driver().Tap(f.ui().clearButton->sceneObject());
    f.driver().Advance(0.6f);
    f.driver().Tap("Notes");
    f.driver().Advance(0.6f);
    EXPECT_TRUE(c.game()->GetPencils(1, 0).empty());
    // The conflicting value survives the clearing of notes: only the marks are gone.
    EXPECT_EQ(c.game()->Get(0, 0), Solved(9)(1, 0));

    f.driver().Tap(f.ui().clearButton->sceneObject());
    f.driver().Advance(0.6f);
    f.driver().Tap("Confirm");
    f.driver().Advance(0.6f);
    EXPECT_EQ(c.game()->Get(0, 0), 0);
    // (4, 4) was filled when the game was made, so it is a clue and outlasts the full clearing,
    // while the value set on (0, 0) does not.
    EXPECT_EQ(c.game()->Get(4, 4), Solved(9)(4, 4));
    EXPECT_EQ(CountActive(f.ui(), 9, 9, &TileView::conflictGO), 0);
    // The clock goes on from 30 rather than starting again at 0, hence a lower bound and not an
    // exact time.
    EXPECT_GE(c.game()->Duration(), 30);
    EXPECT_EQ(StandInClearPopup::opened >= 2, true);
}

TEST(BoardScreen, TheTutorialOpensOnTheFirstBoardEverAndNeverAgain) {
    BoardFixture f;
    engine::SceneObject* container = RunningGame()->uiContainer->sceneObject();
    f.Open(Modes::SUDOKU_9x9_EASY, Solved(9), /*tutorialSeen=*/false);
    EXPECT_EQ(PopupsOf(container, "NoticePopup"), 1);
    EXPECT_TRUE(f.state().HasFlag(Flags::TUTORIAL_1));
    f.driver().Frame();
    RunningServices().controller.TransitionTo<BoardScreenController>(
        {std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_HARD), Solved(9))});
    f.driver().Advance(0.6f);
    EXPECT_EQ(PopupsOf(container, "NoticePopup"), 1);
}

// --- the win and the pop wave

TEST(BoardScreen, TheLastDropOfAValidBoardWins) {
    BoardFixture f;
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{8, 8}}));
    f.driver().Advance(3.0f);
    f.DragTo(f.Tray(Solved(9)(8, 8)), f.Tile(8, 8));
    EXPECT_FALSE(c.running());
    EXPECT_FALSE(f.ui().containersGO->activeSelf());
    EXPECT_FALSE(f.ui().timerText->sceneObject()->activeSelf());
    ResultPopup* popup = f.driver().FindComponent<ResultPopup>("ResultPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->durationText->text, "00:00:03");
    // Graded from the clues: the full board would need nothing at all.
    EXPECT_EQ(popup->gradeText->text, "Needs: Hidden single");
    EXPECT_TRUE(popup->gradeText->sceneObject()->activeSelf());
    // The grid left the board state; its time is a best time.
    EXPECT_EQ(f.state().board->GetCurrentBoard(Modes::SUDOKU_9x9_EASY), nullptr);
}

TEST(BoardScreen, AFullButInvalidBoardDoesNotWin) {
    BoardFixture f;
    // Two holes in the bottom row, filled the wrong way round: the row is
    // whole but both columns repeat a value.
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{7, 8}, {8, 8}}));
    const int a = Solved(9)(7, 8);
    const int b = Solved(9)(8, 8);
    // Each value goes into the other's column, where the solution already has it once: b repeats
    // in column 7 and a in column 8.
    f.DragTo(f.Tray(b), f.Tile(7, 8));
    f.DragTo(f.Tray(a), f.Tile(8, 8));
    // IsFull looks only for empty cells. A win also needs a valid grid, so the clock keeps running
    // here.
    EXPECT_TRUE(c.game()->IsFull());
    EXPECT_TRUE(c.running());
    EXPECT_EQ(f.driver().Find("ResultPopup"), nullptr);
    EXPECT_TRUE(f.ui().GetTileView(8, 8)->conflictGO->activeSelf());
    EXPECT_TRUE(f.ui().GetTileView(7, 8)->conflictGO->activeSelf());
}

TEST(BoardScreen, CompletingARowAndABoxPopsThemInAWave) {
    // The delay grows by 0.1 s for each tile away from the placed one, which is what makes the pop
    // travel: 8 tiles along the row wait 0.8 s.
    EXPECT_FLOAT_EQ(BoardScreenController::ScaleDelay(0, 0, 0, 0), 0);
    EXPECT_FLOAT_EQ(BoardScreenController::ScaleDelay(1, 0, 0, 0), 0.1f);
    EXPECT_FLOAT_EQ(BoardScreenController::ScaleDelay(8, 0, 0, 0), 0.8f);
    BoardFixture f;
    // (0, 0) and (8, 8) empty: filling (0, 0) completes row 0, column 0 and
    // box 0, and leaves the board unfinished.
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}, {8, 8}}));
    f.DragTo(f.Tray(Solved(9)(0, 0)), f.Tile(0, 0));
    // 0.25 s after the drop: the placed tile is shrinking, the far end of
    // the row (0.8 s) has not started.
    f.driver().Advance(0.25f);
    auto scale = [&](int x, int y) {
        return f.ui().GetTileView(x, y)->icon->rectTransform()->localScale().x;
    };
    EXPECT_LT(scale(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(scale(8, 0), 1.0f);
    EXPECT_FLOAT_EQ(scale(4, 4), 1.0f);  // in no completed group
    // 1.75 s after the drop even the tile that started at 0.8 s has finished, and each must be
    // back at exactly its normal size.
    f.driver().Advance(1.5f);
    EXPECT_FLOAT_EQ(scale(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(scale(8, 0), 1.0f);
}

// A damaged or foreign save may hold a grid the board cannot show or win:
// it is not offered for resume.
TEST(BoardScreen, AnUnplayableStoredGridIsNotOfferedForResume) {
    // Each change breaks one rule of a playable 9x9 grid: values and marks lie within 1 to 9, a
    // clue has a value, and something is left to play. (0, 0) is the only hole, so filling it with
    // its answer completes the grid.
    struct Case {
        const char* what;
        std::function<void(SudokuGame::Snapshot&)> damage;
    } cases[] = {
        {"a value above the largest", [](SudokuGame::Snapshot& s) { s.board(0, 0) = 12; }},
        {"a mark of 0", [](SudokuGame::Snapshot& s) { s.pencil(0, 0) = {0}; }},
        {"a clue of 0", [](SudokuGame::Snapshot& s) { s.clues(0, 0) = true; }},
        {"a grid already won", [](SudokuGame::Snapshot& s) { s.board(0, 0) = Solved(9)(0, 0); }},
    };
    for (const Case& k : cases) {
        BoardFixture f;
        SudokuGame fresh(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), WithHoles(9, {{0, 0}}));
        SudokuGame::Snapshot snapshot = fresh.GetSnapshot();
        k.damage(snapshot);
        // The damaged grid goes in through the ordinary save call. It must be neither handed out
        // as the current board nor remain among the model's boards.
        f.state().board->SaveCurrentBoard(Modes::SUDOKU_9x9_EASY,
                                          std::make_shared<SudokuGame>(snapshot));
        EXPECT_EQ(f.state().board->GetCurrentBoard(Modes::SUDOKU_9x9_EASY), nullptr) << k.what;
        EXPECT_TRUE(f.state().board->model().boards.empty()) << k.what;
    }
    // The same grid undamaged is offered.
    BoardFixture f;
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY),
                                             WithHoles(9, {{0, 0}}));
    f.state().board->SaveCurrentBoard(Modes::SUDOKU_9x9_EASY, game);
    // The control case: the same pointer comes back, so the refusals above are due to the damage
    // and not to the way the grid was stored.
    EXPECT_EQ(f.state().board->GetCurrentBoard(Modes::SUDOKU_9x9_EASY), game.get());
}

// --- faults of gestures and screen changes

// A cancelled touch (the system took it over mid-drag) drops nothing: a
// topping lifted off a tile goes back on that tile with no undo step left,
// one from a tray back to its tray.
TEST(BoardScreen, ACancelledDragPutsTheToppingBackWhereItCameFrom) {
    struct Case {
        const char* from;
        bool fromTile;
    } cases[] = {{"a tile", true}, {"a tray", false}};
    for (const Case& k : cases) {
        BoardFixture f;
        Board clues = WithHoles(9, {{0, 0}, {1, 0}, {2, 0}});
        auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues);
        const int v = Solved(9)(1, 0);
        if (k.fromTile) {
            game->Set(1, 0, v);
        }
        BoardScreenController& c = f.Open(game);
        const int trayBefore = f.TrayCount(v);
        f.driver().Press(k.fromTile ? f.Tile(1, 0) : f.Tray(v));
        f.driver().MoveTo(f.CenterOfTile(1, 0) + Vector2{0, -30});
        f.driver().MoveTo(f.CenterOfTile(0, 0));  // over an empty tile that takes it
        ASSERT_EQ(c.carriedValue(), v) << k.from;
        f.driver().Cancel();
        EXPECT_EQ(c.carriedValue(), 0) << k.from;
        EXPECT_EQ(f.driver().Find("FloatingTopping"), nullptr) << k.from;
        EXPECT_EQ(c.game()->Get(0, 0), 0) << k.from << ": not dropped under the finger";
        EXPECT_EQ(c.game()->Get(1, 0), k.fromTile ? v : 0) << k.from;
        EXPECT_EQ(f.TrayCount(v), trayBefore) << k.from;
        EXPECT_NE(f.TrayIcon(v), "drop") << k.from;
        EXPECT_FALSE(c.history().CanUndo()) << k.from << ": no undo step";
        // And the next drag works as ever.
        f.DragTo(f.Tray(Solved(9)(2, 0)), f.Tile(2, 0));
        EXPECT_EQ(c.game()->Get(2, 0), Solved(9)(2, 0)) << k.from;
    }
}

// The window losing focus mid-drag is the same cancel.
TEST(BoardScreen, AFocusLossMidDragPutsTheToppingBackOnItsTile) {
    BoardFixture f;
    Board clues = WithHoles(9, {{0, 0}, {1, 0}});
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues);
    const int v = Solved(9)(1, 0);
    game->Set(1, 0, v);
    BoardScreenController& c = f.Open(game);
    f.driver().Press(f.Tile(1, 0));
    f.driver().MoveTo(f.CenterOfTile(0, 0));
    ASSERT_EQ(c.carriedValue(), v);
    f.driver().scene().NotifyFocus(false);
    f.driver().Frame();
    EXPECT_EQ(c.carriedValue(), 0);
    EXPECT_EQ(c.game()->Get(1, 0), v);
    EXPECT_EQ(c.game()->Get(0, 0), 0);
}

// Two taps on the board's back button 300 ms apart: the second lands where
// the home screen's settings button slides in, and must reach nothing.
TEST(BoardScreen, ASecondTapOnBackDuringTheSlideReachesNothing) {
    BoardFixture f;
    BoardScreenController& c = f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}}));
    const Vector2 back = engine::SceneDriver::CenterOf(c.ui()->backButton->sceneObject());
    f.driver().Tap(back);
    f.driver().Advance(0.3f);
    f.driver().Tap(back);
    f.driver().Advance(1.5f);
    EXPECT_EQ(f.driver().Find("SettingPopup"), nullptr);
    // Once the home screen is at rest, its buttons answer.
    f.driver().Tap(back);
    f.driver().Advance(0.8f);
    EXPECT_NE(f.driver().Find("SettingPopup"), nullptr);
}

// From the first frame of its slide the board shows its own wood behind
// its title, not the pink of the screen it replaces (whose background is
// still fading out behind everything).
TEST(BoardScreen, TheBoardSlidesInOnItsOwnBackground) {
    BoardFixture f;
    f.Open(Modes::SUDOKU_9x9_EASY, WithHoles(9, {{0, 0}}));
    RunningServices().controller.TransitionTo<BoardScreenController>({std::make_shared<SudokuGame>(
        *Modes::GetMode(Modes::SUDOKU_9x9_EASY), WithHoles(9, {{0, 0}}))});
    f.driver().Frame();
    PanScreenView* view = RunningServices().screens.currentScreen();
    ASSERT_NE(view, nullptr);
    engine::SceneObject* first = view->sceneObject()->GetChild(0);
    auto* picture = first->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr) << first->name;
    EXPECT_EQ(picture->sprite.name, RunningServices().content.gameBackground.small.name);
    EXPECT_EQ(picture->color.a, 1.0f);
    const engine::Rect behind = first->rectTransform()->rect();
    const engine::Rect whole = view->sceneObject()->rectTransform()->rect();
    EXPECT_EQ(behind.width, whole.width);
    EXPECT_EQ(behind.height, whole.height);
}
