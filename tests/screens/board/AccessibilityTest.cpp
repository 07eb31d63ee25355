// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the play screen: the name of each tile in
// each of its states, the tree the browser's accessible layer is built
// from (cells, trays, buttons, the keyboard's place) and the news of a
// move, a conflict and the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyNames.h"
#include "widgets/AccessibilityTree.h"
#include "widgets/AccessibleLabel.h"

using board_test::BoardFixture;
using board_test::Solved;

namespace {

int V(int x, int y) {
    // x is the column and y the row, both from 0, while the spoken names count from 1: V(2, 0) is
    // the tile at row 1, column 3.
    return Solved(9)(x, y);
}

// The top row's first two tiles and the middle of row 3 empty.
Board Holes() {
    Board b = Solved(9);
    // Row 1 now lacks two tiles but the first column just one, so the tests can complete the
    // column first and the row later.
    b(0, 0) = 0;
    b(1, 0) = 0;
    b(4, 2) = 0;
    return b;
}

std::string Name(int value) {
    // Toppings are looked up through the running game's state, by an index from 0 where values
    // start at 1. The tests call this while a BoardFixture is open.
    return RunningServices()
        .toppings.Get(RunningServices().state.topping->GetToppingId(value - 1))
        .name;
}

void Keys(BoardFixture& f, const std::vector<std::string>& keys) {
    for (const std::string& name : keys) {
        const auto key = engine::ParseKey(name);
        // A failed ASSERT leaves this helper only; the calling test carries on without the
        // remaining keys.
        ASSERT_TRUE(key) << name;
        f.driver().scene().KeyDown(*key);
        // A frame after each key lets the scene take in one press before the next arrives.
        f.driver().Frame();
    }
}

std::string LabelOf(BoardFixture& f, int x, int y) {
    const auto* label = f.Tile(x, y)->GetComponent<AccessibleLabel>();
    // A tile without a label gives a text that matches no expected name, so the test fails with a
    // readable message and no null is dereferenced.
    return label != nullptr ? label->text : "<no label>";
}

// Takes the row first, the other way round from V and Tile. The pointer leads into the tree's own
// list, so the tree must outlive it; it is null when no such cell is listed.
const accessibility::Node* CellAt(const accessibility::Tree& tree, int row, int column) {
    for (const accessibility::Node& n : tree.nodes) {
        if (n.role == AccessibleLabel::Role::Cell && n.row == row && n.column == column) {
            return &n;
        }
    }
    return nullptr;
}

struct NameCase {
    const char* what;
    int x, y;
    // Typed after a tap on the tile.
    std::vector<std::string> keys;
    // The name, with the topping names of the values given put in for
    // {0}, {1}, {2}.
    std::string name;
    // Values and not topping names, because the cases are built when the tests are registered,
    // before a game runs that could name its toppings. Expected fills them in later.
    std::vector<int> values;
};

// GoogleTest finds this by its name and argument type and uses it to show the case in messages.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

class TileNames : public ::testing::TestWithParam<NameCase> {};

std::string Expected(const NameCase& c) {
    std::string text = c.name;
    // Value i replaces the first "{i}": with values 2 and 7, "marks {0} and {1}" gets the two
    // topping names. Every value needs its slot in the text, as replace throws when find comes
    // back empty-handed.
    for (size_t i = 0; i < c.values.size(); ++i) {
        std::string slot(1, '{');
        slot += std::to_string(i);
        slot += '}';
        text.replace(text.find(slot), slot.size(), Name(c.values[i]));
    }
    return text;
}

}  // namespace

TEST_P(TileNames, SayWhereTheTileIsAndWhatItHolds) {
    const NameCase& c = GetParam();
    BoardFixture f;
    f.Open(Modes::SUDOKU_9x9_EASY, Holes());
    // The tap selects the tile, and the keys that follow act on the selection. A plain digit
    // places a topping and shift with a digit sets a mark.
    f.driver().Tap(f.Tile(c.x, c.y));
    Keys(f, c.keys);
    // Time passes before the label is read, so the comparison is with the settled state.
    f.driver().Advance(0.1f);
    EXPECT_EQ(LabelOf(f, c.x, c.y), Expected(c));
}

INSTANTIATE_TEST_SUITE_P(
    EachState, TileNames,
    ::testing::Values(NameCase{"given", 2, 0, {}, "row 1, column 3: {0}, given", {V(2, 0)}},
                      NameCase{"empty", 4, 2, {}, "row 3, column 5: empty", {}},
                      NameCase{
                          "one mark", 4, 2, {"shift+2"}, "row 3, column 5: empty, mark {0}", {2}},
                      NameCase{"two marks",
                               4,
                               2,
                               {"shift+2", "shift+7"},
                               "row 3, column 5: empty, marks {0} and {1}",
                               {2, 7}},
                      NameCase{"three marks",
                               1,
                               0,
                               {"shift+1", "shift+4", "shift+9"},
                               "row 1, column 2: empty, marks {0}, {1} and {2}",
                               {1, 4, 9}},
                      NameCase{"placed by the player",
                               0,
                               0,
                               {std::to_string(V(0, 0))},
                               "row 1, column 1: {0}",
                               {V(0, 0)}},
                      // The value the tile beside it takes, which the first column
                      // holds further down.
                      NameCase{"placed in conflict",
                               0,
                               0,
                               {std::to_string(V(1, 0))},
                               "row 1, column 1: {0}, in conflict",
                               {V(1, 0)}},
                      NameCase{"marks gone under a topping",
                               4,
                               2,
                               {"shift+2", std::to_string(V(4, 2))},
                               "row 3, column 5: {0}",
                               {V(4, 2)}}),
    [](const ::testing::TestParamInfo<NameCase>& each) {
        std::string name = each.param.what;
        // Test names may hold letters, digits and underscores, so "one mark" becomes "one_mark".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(AccessibilityTree, ListsTheGridTheTraysAndTheButtonsWithTheKeyboardsPlace) {
    BoardFixture f;
    f.Open(Modes::SUDOKU_9x9_EASY, Holes());
    f.driver().Tap(f.Tile(4, 2));
    f.driver().Advance(0.1f);
    // Taken once and used for all checks up to the pause; a later change of the scene needs a new
    // call.
    const accessibility::Tree tree = accessibility::Describe(f.driver().scene());

    // Every tile once, at its row and column, the selected one focused.
    int cells = 0;
    for (const accessibility::Node& n : tree.nodes) {
        if (n.role == AccessibleLabel::Role::Cell) {
            ++cells;
            // Compared for each cell, so this also shows that no second tile is focused. Tile(4,
            // 2) is row 2, column 4 here.
            EXPECT_EQ(n.focused, n.row == 2 && n.column == 4) << n.name;
            EXPECT_TRUE(n.name.starts_with("row " + std::to_string(n.row + 1) + ", column " +
                                           std::to_string(n.column + 1) + ": "))
                << n.name;
        }
    }
    EXPECT_EQ(cells, 81);
    auto named = [&](const std::string& name) {
        return std::any_of(tree.nodes.begin(), tree.nodes.end(),
                           [&](const accessibility::Node& n) { return n.name == name; });
    };
    // A tray counts the toppings still to be placed. None of the three holes needs a 3, so that
    // tray is at 0, while the value missing at (0,0) has one left.
    EXPECT_TRUE(named(Name(3) + " tray, 0 left")) << "a tray whose toppings are all out";
    EXPECT_TRUE(named(Name(V(0, 0)) + " tray, 1 left"));
    EXPECT_TRUE(named("undo"));
    EXPECT_TRUE(named("pause")) << "a button without a label is named after its element";

    // The page's form of it: rectangles from the top left.
    const std::string json = accessibility::ToJson(tree, f.driver().scene().screenWidth(),
                                                   f.driver().scene().screenHeight());
    // The name counts rows and columns from 1, the row and column fields from 0: "row 3, column 5"
    // goes with 2 and 4.
    EXPECT_NE(json.find("\"role\":\"cell\",\"name\":\"row 3, column 5: empty\""), std::string::npos)
        << json.substr(0, 400);
    EXPECT_NE(json.find("\"row\":2,\"column\":4,\"focused\":true"), std::string::npos);
    const accessibility::Node* top = CellAt(tree, 0, 0);
    const accessibility::Node* below = CellAt(tree, 1, 0);
    // Ends the test here if either cell is missing, as both pointers are dereferenced next.
    ASSERT_TRUE(top != nullptr && below != nullptr);
    EXPECT_GT(top->rect.y, below->rect.y) << "the first row is the top one (y up)";

    // Paused: the cover hides the board from a screen reader too.
    f.driver().Tap(f.ui().pauseButton->sceneObject());
    f.driver().Advance(0.6f);
    const accessibility::Tree paused = accessibility::Describe(f.driver().scene());
    EXPECT_EQ(CellAt(paused, 2, 4), nullptr);
    EXPECT_FALSE(paused.nodes.empty()) << "the controls on top are listed";
}

TEST(AccessibilityTree, TellsOfPlacementsConflictsLiftsAndTheWin) {
    BoardFixture f;
    BoardScreenController& board = f.Open(Modes::SUDOKU_9x9_EASY, Holes());
    // Describes the scene anew at each call, so every check reads the news as it stands after the
    // latest key.
    auto status = [&] { return accessibility::Describe(f.driver().scene()).status; };
    EXPECT_EQ(status(), "") << "nothing to say before a move";

    // The value of the tile beside, which the first column holds further down.
    int clash = 0;
    // Finds the row where the first column holds the value of (1,0). A solved column has every
    // value, so the loop ends, and not at 0, because row 1 has that value in another column.
    while (V(0, clash) != V(1, 0)) {
        ++clash;
    }
    f.driver().Tap(f.Tile(0, 0));
    Keys(f, {std::to_string(V(1, 0))});
    // One conflict is expected: the value's own place in this row and box is the empty tile (1,0),
    // so the column alone holds it already.
    EXPECT_EQ(status(), Name(V(1, 0)) + " placed at row 1, column 1, in conflict with row " +
                            std::to_string(clash + 1) + ", column 1");
    Keys(f, {"backspace"});
    EXPECT_EQ(status(), Name(V(1, 0)) + " taken off row 1, column 1");

    // The first column's last empty tile.
    Keys(f, {std::to_string(V(0, 0))});
    EXPECT_EQ(status(), Name(V(0, 0)) + " placed at row 1, column 1, a group is complete");
    // Moves the selection to (1,0) and sets a mark there. The text must remain that of the last
    // placement.
    Keys(f, {"right", "shift+3"});
    EXPECT_EQ(status(), Name(V(0, 0)) + " placed at row 1, column 1, a group is complete")
        << "a mark is no news";
    Keys(f, {std::to_string(V(1, 0))});
    EXPECT_EQ(status(), Name(V(1, 0)) + " placed at row 1, column 2, a group is complete");
    // The last hole. Filling it with its solved value completes the board and stops the game.
    f.driver().Tap(f.Tile(4, 2));
    Keys(f, {std::to_string(V(4, 2))});
    f.driver().Advance(0.1f);
    EXPECT_FALSE(board.running());
    // The news of the placement may come first, so just the end of the text is compared.
    EXPECT_TRUE(status().ends_with("The pizza is complete: you won!")) << status();
}
