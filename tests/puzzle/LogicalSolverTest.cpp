// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logical solver's techniques, each on a small position where it is the
// simplest one that applies, and what the solver starts from.
#include "puzzle/LogicalSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BoardText.h"
#include "puzzle/Modes.h"
#include "puzzle/StepMoves.h"
#include "puzzle/Sudoku4x4Logic.h"
#include "puzzle/Sudoku6x6Logic.h"
#include "puzzle/Sudoku9x9Logic.h"
#include "puzzle/SudokuGame.h"

namespace {

// The case tables below keep pointers to these three, so they live at namespace scope and outlast
// every grid and solver built on them.
const Sudoku4x4Logic LOGIC_4x4;
const Sudoku6x6Logic LOGIC_6x6;
const Sudoku9x9Logic LOGIC_9x9;

// Takes x before y but writes the row first, both counted from 1: Cell(3, 0) is "r1c4".
std::string Cell(int32_t x, int32_t y) {
    std::string name("r");
    name.append(std::to_string(y + 1)).append("c").append(std::to_string(x + 1));
    return name;
}

// A step as the tests name it: technique, pattern cells, values, then the
// placement or the removals grouped by value, rows and columns from 1.
std::string Text(const SolveStep& step) {
    std::string text(TechniqueName(step.technique));
    text += " cells";
    // Cells are written in the order the step lists them, so the expected texts fix that order as
    // well.
    for (const SudokuLogic::Tile& c : step.cells) {
        text.append(" ").append(Cell(c.x, c.y));
    }
    text += " values";
    for (int32_t v : step.values) {
        text.append(" ").append(std::to_string(v));
    }
    if (step.placement) {
        text.append(" | place ").append(std::to_string(step.placement->value));
        text.append(" ").append(Cell(step.placement->x, step.placement->y));
    }
    // Walking the values on the outside groups the removals however the step mixes them; within
    // one value the step's own order stays. 9 is the largest value on the boards used here.
    for (int32_t v = 1; v <= 9; ++v) {
        std::string cells;
        for (const CellValue& e : step.eliminations) {
            if (e.value == v) {
                cells.append(" ").append(Cell(e.x, e.y));
            }
        }
        // A value that loses no tile leaves no trace, so a placement without removals ends after
        // its "place" part.
        if (!cells.empty()) {
            text.append(" | remove ").append(std::to_string(v)).append(cells);
        }
    }
    return text;
}

// Names the houses in the step's order, counted from 1, each followed by a space. The expected
// strings therefore end in one, as in "box1 row1 ", and a step without houses gives an empty
// string.
std::string Houses(const SolveStep& step) {
    std::string text;
    for (const House& h : step.houses) {
        text += h.kind == House::Kind::Row      ? "row"
                : h.kind == House::Kind::Column ? "column"
                                                : "box";
        text.append(std::to_string(h.index + 1)).append(" ");
    }
    return text;
}

// Narrowing candidates by hand builds the patterns without the dozens of
// givens it would take to force them.
void KeepOnly(CandidateGrid& grid, int32_t value, const std::vector<SudokuLogic::Tile>& house,
              const std::vector<SudokuLogic::Tile>& keep) {
    // Only tiles of `house` lose the value; the rest of the board keeps it. Kept tiles are left
    // alone, not given the value, so they must still have it as a candidate.
    for (const SudokuLogic::Tile& c : house) {
        if (std::find(keep.begin(), keep.end(), c) == keep.end()) {
            grid.Remove(c.x, c.y, value);
        }
    }
}

// Can only take candidates away: on a 9x9 board {1, 2} removes 3 to 9, but a value already gone
// from the tile does not come back.
void CellHolds(CandidateGrid& grid, int32_t x, int32_t y, const std::vector<int32_t>& values) {
    for (int32_t v = 1; v <= grid.MaxValue(); ++v) {
        if (std::find(values.begin(), values.end(), v) == values.end()) {
            grid.Remove(x, y, v);
        }
    }
}

// `y` counts from 0, so Row(g, 4) is the row the expected texts call r5.
std::vector<SudokuLogic::Tile> Row(const CandidateGrid& grid, int32_t y) {
    std::vector<SudokuLogic::Tile> cells;
    cells.reserve(static_cast<size_t>(grid.Width()));
    for (int32_t x = 0; x < grid.Width(); ++x) {
        cells.emplace_back(x, y);
    }
    return cells;
}

// (x0, y0) is the top left tile, `w` counts columns and `h` rows. A 6x6 box is therefore w = 3, h
// = 2; nothing cuts the area off at the board's edge.
std::vector<SudokuLogic::Tile> Box(int32_t x0, int32_t y0, int32_t w, int32_t h) {
    std::vector<SudokuLogic::Tile> cells;
    for (int32_t y = y0; y < y0 + h; ++y) {
        for (int32_t x = x0; x < x0 + w; ++x) {
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

// One position and the step it must give: `values` fills the board, `narrow` then removes
// candidates, and `step` and `houses` are what Text and Houses must return for the first step
// found.
struct TechniqueCase {
    const char* name;
    const SudokuLogic* logic;
    // Row by row; empty for a board without values.
    std::string values;
    // Runs on the finished grid, before a solver is made from it.
    std::function<void(CandidateGrid&)> narrow;
    const char* step;
    const char* houses;
};

TEST(LogicalSolver, FindsEachTechniqueWhereItIsTheSimplestStep) {
    // For the cases whose values alone already force the step.
    const auto none = [](CandidateGrid&) {};
    const TechniqueCase cases[] = {
        // 5 in rows 2 and 3 and in columns 2 and 3 leaves box 1 one tile.
        {"hidden single", &LOGIC_9x9,
         "......... ...5..... ......5.. ......... ......... .5....... ......... ..5...... "
         ".........",
         none, "hidden-single cells r1c1 values 5 | place 5 r1c1", "box1 "},
        // r1c1 sees 1 and 2 in its row, 3 and 4 in its column, 6..9 in its
        // box; every value still has two tiles or more in each house.
        {"naked single", &LOGIC_9x9,
         "....1..2. .67...... .89...... ......... 3........ ......... ......... 4........ "
         ".........",
         none, "naked-single cells r1c1 values 5 | place 5 r1c1", ""},
        {"pointing", &LOGIC_9x9, "",
         [](CandidateGrid& g) {
             // The other seven tiles of box 1 lose the 1. Wherever it goes in the box, it is then
             // in row 1, so the row's six tiles outside the box cannot have it.
             KeepOnly(g, 1, Box(0, 0, 3, 3), {{0, 0}, {1, 0}});
         },
         "pointing cells r1c1 r1c2 values 1 | remove 1 r1c4 r1c5 r1c6 r1c7 r1c8 r1c9",
         "box1 row1 "},
        // Boxes of three columns and two rows: the box's tiles of row 1 end
        // at column 3, so the removals start at column 4.
        {"pointing on 6x6", &LOGIC_6x6, "",
         [](CandidateGrid& g) {
             KeepOnly(g, 1, Box(0, 0, 3, 2), {{0, 0}, {1, 0}});
         },
         "pointing cells r1c1 r1c2 values 1 | remove 1 r1c4 r1c5 r1c6", "box1 row1 "},
        {"box-line", &LOGIC_9x9, "",
         [](CandidateGrid& g) {
             // The reverse of pointing: row 1 has its 1 inside box 1, so the box's six tiles in
             // rows 2 and 3 lose it.
             KeepOnly(g, 1, Row(g, 0), {{0, 0}, {1, 0}});
         },
         "box-line cells r1c1 r1c2 values 1 | remove 1 r2c1 r2c2 r2c3 r3c1 r3c2 r3c3",
         "row1 box1 "},
        {"naked pair", &LOGIC_9x9, "",
         [](CandidateGrid& g) {
             // Two tiles with the same two values use both up. They lie in different boxes, so the
             // row is the only house they share and only its other seven tiles lose 1 and 2.
             CellHolds(g, 0, 0, {1, 2});
             CellHolds(g, 4, 0, {1, 2});
         },
         "naked-pair cells r1c1 r1c5 values 1 2 | remove 1 r1c2 r1c3 r1c4 r1c6 r1c7 r1c8 r1c9 "
         "| remove 2 r1c2 r1c3 r1c4 r1c6 r1c7 r1c8 r1c9",
         "row1 "},
        {"hidden pair", &LOGIC_9x9, "",
         [](CandidateGrid& g) {
             // Here the values are limited and not the tiles: 1 and 2 have only r1c1 and r1c5 left
             // in the row, so those two tiles have no room for 3 to 9.
             KeepOnly(g, 1, Row(g, 0), {{0, 0}, {4, 0}});
             KeepOnly(g, 2, Row(g, 0), {{0, 0}, {4, 0}});
         },
         "hidden-pair cells r1c1 r1c5 values 1 2 | remove 3 r1c1 r1c5 | remove 4 r1c1 r1c5 "
         "| remove 5 r1c1 r1c5 | remove 6 r1c1 r1c5 | remove 7 r1c1 r1c5 | remove 8 r1c1 r1c5 "
         "| remove 9 r1c1 r1c5",
         "row1 "},
        {"naked triple", &LOGIC_9x9, "",
         [](CandidateGrid& g) {
             // No tile holds all three values, yet together they hold only 1, 2 and 3. No two of
             // them hold the same pair, so a naked pair cannot be found first.
             CellHolds(g, 0, 0, {1, 2});
             CellHolds(g, 3, 0, {2, 3});
             CellHolds(g, 6, 0, {1, 3});
         },
         "naked-triple cells r1c1 r1c4 r1c7 values 1 2 3 | remove 1 r1c2 r1c3 r1c5 r1c6 r1c8 "
         "r1c9 | remove 2 r1c2 r1c3 r1c5 r1c6 r1c8 r1c9 | remove 3 r1c2 r1c3 r1c5 r1c6 r1c8 r1c9",
         "row1 "},
        {"hidden triple", &LOGIC_9x9, "",
         [](CandidateGrid& g) {
             // Each of the three values keeps the same three tiles. With three places each, no two
             // of them form a hidden pair, which would be the simpler step.
             for (int32_t v : {1, 2, 3}) {
                 KeepOnly(g, v, Row(g, 0), {{0, 0}, {3, 0}, {6, 0}});
             }
         },
         "hidden-triple cells r1c1 r1c4 r1c7 values 1 2 3 | remove 4 r1c1 r1c4 r1c7 | remove 5 "
         "r1c1 r1c4 r1c7 | remove 6 r1c1 r1c4 r1c7 | remove 7 r1c1 r1c4 r1c7 | remove 8 r1c1 "
         "r1c4 r1c7 | remove 9 r1c1 r1c4 r1c7",
         "row1 "},
        {"x-wing", &LOGIC_9x9, "",
         [](CandidateGrid& g) {
             // Rows 1 and 5 both have their 1 in column 3 or 7. One row takes one column and the
             // other row the other, so the remaining seven rows lose the 1 in both columns: 14
             // removals.
             KeepOnly(g, 1, Row(g, 0), {{2, 0}, {6, 0}});
             KeepOnly(g, 1, Row(g, 4), {{2, 4}, {6, 4}});
         },
         "x-wing cells r1c3 r1c7 r5c3 r5c7 values 1 | remove 1 r2c3 r2c7 r3c3 r3c7 r4c3 r4c7 "
         "r6c3 r6c7 r7c3 r7c7 r8c3 r8c7 r9c3 r9c7",
         "row1 row5 column3 column7 "},
        {"swordfish", &LOGIC_9x9, "",
         [](CandidateGrid& g) {
             // Three rows share columns 2, 5 and 8, but each uses only two of them. No two rows
             // have the same pair, which rules out an x-wing; the six other rows lose the 1 in
             // three columns, 18 removals.
             KeepOnly(g, 1, Row(g, 0), {{1, 0}, {4, 0}});
             KeepOnly(g, 1, Row(g, 3), {{4, 3}, {7, 3}});
             KeepOnly(g, 1, Row(g, 6), {{1, 6}, {7, 6}});
         },
         "swordfish cells r1c2 r1c5 r4c5 r4c8 r7c2 r7c8 values 1 | remove 1 r2c2 r2c5 r2c8 "
         "r3c2 r3c5 r3c8 r5c2 r5c5 r5c8 r6c2 r6c5 r6c8 r8c2 r8c5 r8c8 r9c2 r9c5 r9c8",
         "row1 row4 row7 column2 column5 column8 "},
        // The pincers see the pivot along its row and its column; only
        // r5c5 sees both pincers.
        {"xy-wing", &LOGIC_9x9, "",
         [](CandidateGrid& g) {
             // r1c1 is the pivot. If it is 1, r1c5 must be 3; if it is 2, r5c1 must be 3. One of
             // the two is 3 either way, so a tile that sees both cannot be.
             CellHolds(g, 0, 0, {1, 2});
             CellHolds(g, 4, 0, {1, 3});
             CellHolds(g, 0, 4, {2, 3});
         },
         "xy-wing cells r1c1 r1c5 r5c1 values 1 2 3 | remove 3 r5c5", ""},
    };
    for (const TechniqueCase& c : cases) {
        // A case without values gets one dot per tile, 81 on the 9x9 board, so its pattern comes
        // from `narrow` alone.
        const std::string values = c.values.empty()
                                       ? std::string(static_cast<size_t>(c.logic->TileCount()), '.')
                                       : c.values;
        CandidateGrid grid(*c.logic, ParseBoard(c.logic->Width(), values));
        c.narrow(grid);
        // Must be built from the narrowed grid: starting from the board's values would bring back
        // the candidates that `narrow` took away.
        const LogicalSolver solver(grid);
        const std::optional<SolveStep> found = solver.NextStep();
        ASSERT_TRUE(found.has_value()) << c.name;
        // Compares the whole text, so a missing, additional or reordered removal fails as well as
        // a wrong technique.
        EXPECT_EQ(Text(*found), c.step) << c.name;
        EXPECT_EQ(Houses(*found), c.houses) << c.name;
    }
}

// Finding no step has three different meanings, and only the state tells them apart: stuck,
// finished or contradictory.
TEST(LogicalSolver, SaysSoWhenNothingAppliesOrTheValuesCannotBeSolved) {
    struct Case {
        const char* name;
        const SudokuLogic* logic;
        std::string values;
        LogicalSolver::State state;
    };
    const Case cases[] = {
        // Every value fits everywhere: no technique gets a hold.
        {"empty 9x9", &LOGIC_9x9, std::string(81, '.'), LogicalSolver::State::Open},
        {"full", &LOGIC_4x4, "1234341221434321", LogicalSolver::State::Solved},
        {"two 1s in a row", &LOGIC_4x4, "1.1.............", LogicalSolver::State::Broken},
        // r1c4 sees 1, 2 and 3 in its row and 4 in its column.
        {"a tile without candidates", &LOGIC_4x4, "123. .... .... ...4",
         LogicalSolver::State::Broken},
        // Row 4's two empty tiles can take 2 but not 1, which columns 1 and
        // 2 already hold.
        {"a value without a tile", &LOGIC_4x4, "1... .... .1.. ..34", LogicalSolver::State::Broken},
    };
    for (const Case& c : cases) {
        const LogicalSolver solver(*c.logic, ParseBoard(c.logic->Width(), c.values));
        EXPECT_EQ(solver.GetState(), c.state) << c.name;
        // Also holds for the broken boards: no step may be offered once the values contradict each
        // other.
        EXPECT_FALSE(solver.NextStep().has_value()) << c.name;
    }
}

TEST(LogicalSolver, StartsFromTheGamesValuesAndIgnoresItsMarks) {
    Modes::Initialize();
    const ModeInfo& tutorial = *Modes::GetMode(Modes::SUDOKU_4x4_TUTORIAL);
    SudokuGame game(tutorial, ParseBoard(4, "12.. .... .... ...."));
    // Apply must report a change; if the move had no effect, r1c4 would not be forced and the
    // checks below would mean nothing.
    ASSERT_FALSE(game.Apply(Move::Place(2, 0, 3)).empty());  // the player's value
    // Marks that would claim r1c4 can only be 1: a solver trusting them
    // would see a contradiction.
    ASSERT_FALSE(game.Apply(Move::ToggleMark(3, 0, 1)).empty());
    const LogicalSolver solver(game);
    EXPECT_EQ(solver.GetState(), LogicalSolver::State::Open);
    // Row 1 holds the given 1 and 2 and the player's 3, which leaves 4. The mark of 1 on that tile
    // must not show up here.
    EXPECT_EQ(solver.Candidates().Candidates(3, 0), CandidateGrid::Bit(4));
    const std::optional<SolveStep> step = solver.NextStep();
    ASSERT_TRUE(step.has_value());
    // r1c4 is a naked single as well, since 4 is its only candidate; the hidden single is the one
    // to be reported.
    EXPECT_EQ(Text(*step), "hidden-single cells r1c4 values 4 | place 4 r1c4");
}

// Steps are written by hand here and need not follow from the board: the test is about turning a
// step into moves, not about finding it.
TEST(StepMoves, APlacementIsOnePlaceAndRemovalsTakeOffOnlyTheMarksThePlayerHas) {
    Modes::Initialize();
    SudokuGame game(*Modes::GetMode(Modes::SUDOKU_4x4_TUTORIAL),
                    ParseBoard(4, "1... .... .... ...."));
    ASSERT_FALSE(game.Apply(Move::ToggleMark(1, 1, 2)).empty());
    ASSERT_FALSE(game.Apply(Move::ToggleMark(1, 1, 3)).empty());

    SolveStep removal;
    removal.technique = Technique::Pointing;
    // Of the three removals only the first matches a mark the player made: r2c2 is marked 2 and 3,
    // not 4, and r2c3 has no marks.
    removal.eliminations = {{1, 1, 2}, {2, 1, 2}, {1, 1, 4}};
    const std::vector<Move> moves = StepMoves(removal, game);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].kind, Move::Kind::ToggleMark);
    // Toggling a mark that is there takes it off, so r2c2 keeps only its 3.
    game.Apply(moves[0]);
    EXPECT_EQ(game.GetPencils(1, 1), std::vector<int32_t>{3});
    EXPECT_TRUE(game.GetPencils(2, 1).empty());  // toggling would have added it

    SolveStep single;
    single.technique = Technique::NakedSingle;
    // The order is x, y, value: a 2 on r1c2.
    single.placement = CellValue{1, 0, 2};
    const std::vector<Move> place = StepMoves(single, game);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(place[0].kind, Move::Kind::Place);
    EXPECT_EQ(place[0].x, 1);
    EXPECT_EQ(place[0].y, 0);
    EXPECT_EQ(place[0].value, 2);
    EXPECT_TRUE(place[0].clearPeerMarks);
    // The third argument sets clearPeerMarks on the move; left out, as above, it comes out true.
    EXPECT_FALSE(StepMoves(single, game, false)[0].clearPeerMarks);
}

}  // namespace
