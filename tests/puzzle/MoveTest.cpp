// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The moves of play under the game's rules: what each changes, what it
// refuses, and that the step it answers is exactly what an undo puts back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BoardText.h"
#include "puzzle/Modes.h"
#include "puzzle/Move.h"
#include "puzzle/SudokuGame.h"

namespace {

// Clues 1 at (0, 0), (2, 1), (1, 2) and (3, 3); boxes of two by two.
constexpr const char* PUZZLE_4x4 = "1... ..1. .1.. ...1";

// The mode lookup is dereferenced at once, so the table has to be filled first. Each call returns
// a new game on the same clues, which keeps moves made in one test out of the next.
SudokuGame Tutorial() {
    Modes::Initialize();
    return SudokuGame(*Modes::GetMode(Modes::SUDOKU_4x4_TUTORIAL), ParseBoard(4, PUZZLE_4x4));
}

// A changed cell as the test names it: where, and what it holds after.
struct After {
    int32_t x;
    int32_t y;
    int32_t value;
    std::vector<int32_t> marks;
};

// Used for the failure message only. A step that puts 2 on (1, 0) and leaves mark 4 on (3, 0)
// reads "(1,0)=2: (3,0)=0:4 "; the marks run together without a separator, which stays readable
// while values have one digit.
std::string Describe(const Step& step) {
    std::string text;
    for (const CellChange& c : step) {
        // Appended piece by piece: GCC 12 misreads the temporaries of one long
        // concatenation as overlapping copies (-Wrestrict) and -Werror stops the build.
        text.append("(").append(std::to_string(c.x)).append(",").append(std::to_string(c.y));
        text.append(")=").append(std::to_string(c.after.value)).append(":");
        for (int32_t m : c.after.marks) {
            text += std::to_string(m);
        }
        text += " ";
    }
    return text;
}

TEST(Moves, EachMoveChangesWhatTheRulesAllowAndAnswersIt) {
    const struct {
        const char* what;
        std::vector<Move> before;
        Move move;
        // Order counts, since the step is compared index by index: the placed cell comes first,
        // then the others by x and then by y. In the case that clears marks, placing 2 on (1, 0)
        // reaches (0, 1) by box, (1, 3) by column and (3, 0) by row, where mark 4 survives. The
        // mark on (3, 2) shares no group with it and is absent. An empty list means the move is
        // refused or has nothing to change.
        std::vector<After> changed;
    } cases[] = {
        {"a placement on an empty cell", {}, Move::Place(1, 0, 2), {{1, 0, 2, {}}}},
        {"a placement clears the cell's own marks",
         {Move::ToggleMark(1, 0, 3), Move::ToggleMark(1, 0, 4)},
         Move::Place(1, 0, 2),
         {{1, 0, 2, {}}}},
        {"a placement leaves the same marks of its groups by default",
         {Move::ToggleMark(3, 0, 2)},
         Move::Place(1, 0, 2),
         {{1, 0, 2, {}}}},
        {"a placement that clears the marks takes them from its row, column and box",
         {Move::ToggleMark(3, 0, 2), Move::ToggleMark(3, 0, 4), Move::ToggleMark(1, 3, 2),
          Move::ToggleMark(0, 1, 2), Move::ToggleMark(3, 2, 2)},
         Move::Place(1, 0, 2, true),
         {{1, 0, 2, {}}, {0, 1, 0, {}}, {1, 3, 0, {}}, {3, 0, 0, {4}}}},
        {"no placement on a clue", {}, Move::Place(0, 0, 2), {}},
        {"no placement on a filled cell", {Move::Place(1, 0, 2)}, Move::Place(1, 0, 3), {}},
        {"no value past the mode's largest", {}, Move::Place(1, 0, 5), {}},
        {"no value 0: a placement is not a lift", {}, Move::Place(1, 0, 0), {}},
        {"no fifth copy of a value on a 4x4 grid", {}, Move::Place(1, 1, 1), {}},
        {"no placement off the board", {}, Move::Place(4, 0, 2), {}},
        {"a lift empties a player's cell",
         {Move::Place(1, 0, 2)},
         Move::Lift(1, 0),
         {{1, 0, 0, {}}}},
        {"no lift of a clue", {}, Move::Lift(0, 0), {}},
        {"a lift of an empty cell changes nothing", {}, Move::Lift(1, 0), {}},
        {"a mark goes on an empty cell", {}, Move::ToggleMark(1, 0, 3), {{1, 0, 0, {3}}}},
        {"marks keep their order",
         {Move::ToggleMark(1, 0, 3)},
         Move::ToggleMark(1, 0, 1),
         {{1, 0, 0, {3, 1}}}},
        {"a mark again takes it off",
         {Move::ToggleMark(1, 0, 3), Move::ToggleMark(1, 0, 1)},
         Move::ToggleMark(1, 0, 3),
         {{1, 0, 0, {1}}}},
        {"no mark on a filled cell", {Move::Place(1, 0, 2)}, Move::ToggleMark(1, 0, 3), {}},
        {"no mark on a clue", {}, Move::ToggleMark(0, 0, 3), {}},
        {"no mark past the mode's largest value", {}, Move::ToggleMark(1, 0, 5), {}},
        {"clearing the marks touches only marked cells",
         {Move::ToggleMark(1, 0, 3), Move::Place(2, 0, 4), Move::ToggleMark(3, 2, 2)},
         Move::ClearMarks(),
         {{1, 0, 0, {}}, {3, 2, 0, {}}}},
        {"clearing the grid empties every player's cell and mark, never a clue",
         {Move::ToggleMark(1, 0, 3), Move::Place(2, 0, 4)},
         Move::ClearGrid(),
         {{1, 0, 0, {}}, {2, 0, 0, {}}}},
        {"clearing an untouched grid changes nothing", {}, Move::ClearGrid(), {}},
    };
    for (const auto& c : cases) {
        SudokuGame game = Tutorial();
        for (const Move& m : c.before) {
            // A refused move answers with an empty step. Stopping here keeps a case from running
            // on a position other than the one it describes.
            ASSERT_FALSE(game.Apply(m).empty()) << c.what << ": a set-up move was refused";
        }
        // Both are copies taken before the move under test, so they still hold the old state when
        // the step's before values and the undo are checked.
        const Board board = game.GetSnapshot().board;
        const auto marks = game.GetSnapshot().pencil;
        const Step step = game.Apply(c.move);
        // Has to stop the test rather than just record a failure, because the loop below uses the
        // step's index to read the expected list and would run past its end if the step were
        // longer.
        ASSERT_EQ(step.size(), c.changed.size()) << c.what << ": " << Describe(step);
        for (size_t i = 0; i < step.size(); ++i) {
            const After& want = c.changed[i];
            EXPECT_EQ(step[i].x, want.x) << c.what;
            EXPECT_EQ(step[i].y, want.y) << c.what;
            EXPECT_EQ(step[i].after.value, want.value) << c.what;
            EXPECT_EQ(step[i].after.marks, want.marks) << c.what;
            // The step says what the game holds now, and held before.
            EXPECT_EQ(game.Get(want.x, want.y), want.value) << c.what;
            EXPECT_EQ(step[i].before.value, board(want.x, want.y)) << c.what;
            EXPECT_EQ(step[i].before.marks, marks(want.x, want.y)) << c.what;
        }
        // The undo is the step's inverse: the grid as it was, in one go.
        game.Revert(step);
        // The whole grid is compared, not just the changed cells, so an undo that disturbs a
        // neighbour fails too. For a refused move the step is empty, and this then shows that the
        // refusal left the board and marks alone.
        EXPECT_EQ(game.GetSnapshot().board, board) << c.what;
        EXPECT_EQ(game.GetSnapshot().pencil, marks) << c.what;
        // The same step must also work forwards after it has been reverted, bringing back marks as
        // well as values.
        game.Replay(step);
        for (const After& want : c.changed) {
            EXPECT_EQ(game.Get(want.x, want.y), want.value) << c.what;
            EXPECT_EQ(game.GetPencils(want.x, want.y), want.marks) << c.what;
        }
    }
}

TEST(Moves, ADropLandsOnItsCellOrPastAFilledOneOnTheSideOfTheRelease) {
    SudokuGame game = Tutorial();
    // Gives the table a cell filled by the player, with clues directly to its right at (2, 1) and
    // below it at (1, 2).
    ASSERT_FALSE(game.Apply(Move::Place(1, 1, 2)).empty());
    using Tile = SudokuLogic::Tile;
    const struct {
        const char* what = nullptr;
        // The side is a direction from the cell: sideX 1 means x + 1, but sideY 1 means the row
        // above, y - 1. From (1, 1) the side (0, 1) therefore leads to (1, 0). The search goes one
        // cell and no further: to the right of (1, 1) the clue at (2, 1) ends it, although (3, 1)
        // is empty.
        int32_t x = 0, y = 0, sideX = 0, sideY = 0;
        std::optional<Tile> lands;
    } cases[] = {
        {"an empty cell takes it whatever the side", 1, 0, 1, 0, Tile{1, 0}},
        {"past a player's topping onto a clue: nowhere", 1, 1, 1, 0, std::nullopt},
        {"past a player's topping, to the left", 1, 1, -1, 0, Tile{0, 1}},
        {"past a player's topping, above: the row before", 1, 1, 0, 1, Tile{1, 0}},
        {"past a clue, below, onto an empty cell", 0, 0, 0, -1, Tile{0, 1}},
        {"past a clue onto a filled neighbour: nowhere", 1, 2, 0, 1, std::nullopt},
        {"past a clue at the board's edge: nowhere", 0, 0, -1, 0, std::nullopt},
        {"past a clue at the bottom edge: nowhere", 3, 3, 0, -1, std::nullopt},
        {"off the board: nowhere", 4, 0, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game.DropTarget(c.x, c.y, c.sideX, c.sideY), c.lands) << c.what;
    }
}

TEST(Moves, PeersShareARowAColumnOrABox) {
    SudokuGame game = Tutorial();
    const SudokuLogic& rules = *game.Logic();
    EXPECT_TRUE(rules.SharesGroup(0, 0, 3, 0));   // row
    EXPECT_TRUE(rules.SharesGroup(0, 0, 0, 3));   // column
    EXPECT_TRUE(rules.SharesGroup(0, 0, 1, 1));   // box
    EXPECT_FALSE(rules.SharesGroup(0, 0, 2, 1));  // another box
    // These two cells touch at a corner, yet they differ in row, column and box; being adjacent
    // does not make them peers.
    EXPECT_FALSE(rules.SharesGroup(1, 1, 2, 2));
}

TEST(Moves, ACarryJoinsItsLiftAndItsDrop) {
    SudokuGame game = Tutorial();
    const Step placed = game.Apply(Move::Place(1, 0, 2));
    // Taken off and put back where it was: nothing to undo.
    const Step lift = game.Apply(Move::Lift(1, 0));
    // The lift is applied in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated. Joined, cell (1, 0) goes from 2 to 0 and back to 2, and a cell that
    // ends as it began drops out of the result.
    EXPECT_TRUE(JoinSteps(lift, game.Apply(Move::Place(1, 0, 2))).empty());
    // Taken off and dropped on another cell: both cells, each once.
    const Step again = game.Apply(Move::Lift(1, 0));
    const Step carry = JoinSteps(again, game.Apply(Move::Place(3, 1, 2)));
    // Guards the indexing below. The lifted cell comes first, going from 2 to 0, and the cell
    // dropped on second, going from 0 to 2.
    ASSERT_EQ(carry.size(), 2u);
    EXPECT_EQ(carry[0].before.value, 2);
    EXPECT_EQ(carry[0].after.value, 0);
    EXPECT_EQ(carry[1].after.value, 2);
    // A single revert takes back both halves of the carry, so the value returns to its old cell
    // and the new one is empty again.
    game.Revert(carry);
    EXPECT_EQ(game.Get(1, 0), 2);
    EXPECT_EQ(game.Get(3, 1), 0);
    EXPECT_EQ(placed.size(), 1u);
}

}  // namespace
