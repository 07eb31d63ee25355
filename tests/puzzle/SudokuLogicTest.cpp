// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>

#include "BoardText.h"
#include "puzzle/Sudoku3x3Logic.h"
#include "puzzle/Sudoku4x4Logic.h"
#include "puzzle/Sudoku6x6Logic.h"
#include "puzzle/Sudoku9x9Logic.h"

namespace {

using Tile = SudokuLogic::Tile;

struct Placement {
    // Zero-based column and row, and the value to put there; the value is used as given, so a case
    // may go beyond the board's own range.
    int32_t x, y, value;
};

// Two values on an otherwise empty board: whether the first one conflicts.
struct PairCase {
    const char* name;
    // Shared because several cases use the same logic object, which also sets the size of the
    // board the case is played on.
    std::shared_ptr<SudokuLogic> logic;
    Placement a, b;
    // The answer expected from three questions: ValidAddition at a, ValidAddition at b, and Valid
    // for the whole board.
    bool valid;
};

TEST(SudokuLogic, TwoEqualValuesConflictOnlyWithinARowColumnOrTestedBox) {
    const auto l3 = std::make_shared<Sudoku3x3Logic>();
    const auto l4 = std::make_shared<Sudoku4x4Logic>();
    const auto l6 = std::make_shared<Sudoku6x6Logic>();
    const auto l9 = std::make_shared<Sudoku9x9Logic>();
    const PairCase cases[] = {
        {"9x9 same row", l9, {0, 0, 5}, {8, 0, 5}, false},
        {"9x9 same column", l9, {3, 1, 7}, {3, 8, 7}, false},
        {"9x9 same box", l9, {3, 3, 2}, {5, 5, 2}, false},
        {"9x9 next box", l9, {2, 2, 2}, {3, 3, 2}, true},
        {"9x9 different values", l9, {0, 0, 5}, {8, 0, 6}, true},
        {"6x6 box is 3 wide", l6, {0, 0, 2}, {2, 1, 2}, false},
        {"6x6 box is 2 high", l6, {0, 0, 2}, {3, 1, 2}, true},
        {"6x6 below the box", l6, {0, 1, 2}, {1, 2, 2}, true},
        {"4x4 same box", l4, {0, 0, 3}, {1, 1, 3}, false},
        {"4x4 next box", l4, {1, 1, 3}, {2, 2, 3}, true},
        {"3x3 has no box test", l3, {0, 0, 1}, {1, 1, 1}, true},
        {"3x3 same row", l3, {0, 2, 1}, {2, 2, 1}, false},
        {"values outside the range still compare", l9, {0, 0, 12}, {0, 5, 12}, false},
    };
    for (const PairCase& c : cases) {
        const SudokuLogic& logic = *c.logic;
        // A fresh board for each case, with 0 in every cell, so the two placements are the only
        // values that can clash.
        Board board(logic.Width(), logic.Height(), 0);
        board(c.a.x, c.a.y) = c.a.value;
        board(c.b.x, c.b.y) = c.b.value;
        // A clash must be seen from either end, so both cells are asked. With just two filled
        // cells the whole-board check has to agree with them.
        EXPECT_EQ(logic.ValidAddition(board, c.a.x, c.a.y), c.valid) << c.name;
        EXPECT_EQ(logic.ValidAddition(board, c.b.x, c.b.y), c.valid) << c.name;
        EXPECT_EQ(logic.Valid(board), c.valid) << c.name;
    }
}

TEST(SudokuLogic, ValidAdditionOfAnEmptyCellFailsWhenItsGroupsHoldAnotherEmptyCell) {
    Sudoku9x9Logic logic;
    // The 0 of an empty cell is compared like any other value: (4,4) finds further zeros in its
    // row, column and box and counts as a conflict. Callers should ask about filled cells.
    EXPECT_FALSE(logic.ValidAddition(Board(9, 9, 0), 4, 4));
    Sudoku4x4Logic small;
    // Each group of the text is a row from the top and a dot is an empty cell, so the third
    // character of the second group is board(2, 1).
    Board full = ParseBoard(4, "1234 3412 2143 4321");
    full(0, 0) = 0;
    EXPECT_TRUE(small.ValidAddition(full, 0, 0));  // no other empty cell around it
}

TEST(SudokuLogic, FullBoardIsValidExactlyWhenSolved) {
    Sudoku4x4Logic logic;
    // Unlike ValidAddition, Valid passes over empty cells, so a board of nothing but zeros has no
    // conflict.
    EXPECT_TRUE(logic.Valid(Board(4, 4, 0)));
    EXPECT_TRUE(logic.Valid(ParseBoard(4, "1234 3412 2143 4321")));
    // A Latin square whose top-left box repeats 1: rows and columns pass.
    EXPECT_FALSE(logic.Valid(ParseBoard(4, "1234 2143 3412 4321")));
    Sudoku3x3Logic latin;
    EXPECT_TRUE(latin.Valid(ParseBoard(3, "123 231 312")));
    // The rows pass here and the columns do not: column 1 reads 2, 1, 1 and column 2 reads 3, 3,
    // 2.
    EXPECT_FALSE(latin.Valid(ParseBoard(3, "123 213 312")));
}

TEST(SudokuLogic, CompletedGroupListsRowColumnThenBox) {
    Sudoku4x4Logic logic;
    // Row 1, column 1 and the top-left box are full; the rest of the board is
    // empty, so only the cells of those groups matter.
    const Board board = ParseBoard(4, "12.. 3412 .1.. .3..");
    // The groups are appended one after another without removing duplicates. The asked cell (1,1)
    // lies in all three and is listed three times, so these twelve entries name eight different
    // cells.
    const std::vector<Tile> expected = {
        {0, 1}, {1, 1}, {2, 1}, {3, 1},  // row
        {1, 0}, {1, 1}, {1, 2}, {1, 3},  // column
        {0, 0}, {0, 1}, {1, 0}, {1, 1},  // box, x outermost
    };
    EXPECT_EQ(logic.GetCompletedGroup(board, 1, 1), expected);

    // Only the row is full.
    const std::vector<Tile> row = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    // Column 2 and the top-right box still have empty cells, so they add nothing to the list.
    EXPECT_EQ(logic.GetCompletedGroup(ParseBoard(4, ".... 3412 .... ...."), 2, 1), row);
    // One empty cell at the end of the row is enough to leave it out, and no other group of (2,1)
    // is full.
    EXPECT_TRUE(logic.GetCompletedGroup(ParseBoard(4, ".... 341. .... ...."), 2, 1).empty());
}

TEST(SudokuLogic, CompletedGroupIsEmptyForAConflictingPlacementAndOn3x3) {
    Sudoku4x4Logic logic;
    // Row 1 is full but its 4 repeats the 4 above it in column 1.
    EXPECT_TRUE(logic.GetCompletedGroup(ParseBoard(4, ".4.. 3412 .... ...."), 1, 1).empty());
    Sudoku3x3Logic latin;
    // This grid is full and correct, yet no group is reported, so a caller gets no completion from
    // the 3x3 size.
    EXPECT_TRUE(latin.GetCompletedGroup(ParseBoard(3, "123 231 312"), 0, 0).empty());
}

TEST(SudokuLogic, MirrorPositions) {
    Sudoku9x9Logic nine;
    Sudoku6x6Logic six;
    // Starting at -1, which is no valid position, shows up a mirror call that leaves an output
    // unset.
    int32_t x = -1;
    int32_t y = -1;
    // The mirror of a position p is size - 1 - p. On 9x9 the centre 4 gives 8 - 4 = 4, so that
    // cell is its own partner.
    nine.PointSymmetrical(4, 4, x, y);
    EXPECT_EQ(Tile(x, y), Tile(4, 4));
    nine.PointSymmetrical(1, 7, x, y);
    EXPECT_EQ(Tile(x, y), Tile(7, 1));
    // An even size has no centre cell: on 6x6, (0,1) becomes (5 - 0, 5 - 1) = (5,4). The
    // horizontal mirror changes x alone and the vertical one y alone.
    six.PointSymmetrical(0, 1, x, y);
    EXPECT_EQ(Tile(x, y), Tile(5, 4));
    six.HorizontalSymmetrical(0, 1, x, y);
    EXPECT_EQ(Tile(x, y), Tile(5, 1));
    six.VerticalSymmetrical(0, 1, x, y);
    EXPECT_EQ(Tile(x, y), Tile(0, 4));
}

TEST(SudokuLogic, GeometryOfTheFourSizes) {
    struct Row {
        std::shared_ptr<SudokuLogic> logic;
        int32_t width, boxWidth, boxHeight, tiles, maxValue, minClue, maxClue;
        bool boxes;
    };
    // The 3x3 size reports a box as large as the board but does not test it, since nine cells
    // could not hold three values without repeats.
    const Row rows[] = {
        {std::make_shared<Sudoku3x3Logic>(), 3, 3, 3, 9, 3, 3, 4, false},
        {std::make_shared<Sudoku4x4Logic>(), 4, 2, 2, 16, 4, 4, 8, true},
        {std::make_shared<Sudoku6x6Logic>(), 6, 3, 2, 36, 6, 15, 26, true},
        {std::make_shared<Sudoku9x9Logic>(), 9, 3, 3, 81, 9, 25, 61, true},
    };
    for (const Row& r : rows) {
        const SudokuLogic& l = *r.logic;
        SCOPED_TRACE(r.width);
        EXPECT_EQ(l.Width(), r.width);
        // The boards are square, so the height is compared with the width column of the table.
        EXPECT_EQ(l.Height(), r.width);
        EXPECT_EQ(l.BoxWidth(), r.boxWidth);
        EXPECT_EQ(l.BoxHeight(), r.boxHeight);
        EXPECT_EQ(l.TileCount(), r.tiles);
        EXPECT_EQ(l.MaxValue(), r.maxValue);
        EXPECT_EQ(l.MinClue(), r.minClue);
        EXPECT_EQ(l.MaxClue(), r.maxClue);
        EXPECT_EQ(l.TestsBoxes(), r.boxes);
    }
}

}  // namespace
