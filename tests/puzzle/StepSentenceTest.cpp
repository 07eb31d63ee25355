// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentence a hint shows: the topping names come from the caller.
#include "puzzle/StepSentence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds solving steps by hand and checks the exact English sentence StepSentence makes for them,
// so no solver is involved. Values start at 1 and index this table from its front: 1 is mushroom
// and 4 is pepperoni. The first test covers the wording for different techniques and houses, and
// the second covers naming, both for a value past the end of the table and through a callback.
const std::vector<std::string> NAMES = {"mushroom", "olive", "ham", "pepperoni"};

// The list of tiles stays empty, as the expected sentences need only the kind of house.
House Line(House::Kind kind, int32_t index) {
    return House{kind, index, {}};
}

TEST(StepSentence, NamesTheToppingsAndTheHousesOfEachKindOfStep) {
    const House row = Line(House::Kind::Row, 0);
    const House column = Line(House::Kind::Column, 2);
    const House box = Line(House::Kind::Box, 0);
    struct Case {
        SolveStep step;
        const char* sentence = nullptr;
    };
    // Each step lists its technique, houses, tiles, values, the value placed if there is one, and
    // the removals. The order of houses matters: for Pointing the box comes first and then the
    // line that loses the value, while BoxLineReduction has them the other way round.
    const Case cases[] = {
        {{Technique::HiddenSingle, {row}, {{0, 0}}, {1}, CellValue{0, 0, 1}, {}},
         "Only this tile of the row can take mushroom, so mushroom goes here."},
        {{Technique::NakedSingle, {}, {{0, 0}}, {3}, CellValue{0, 0, 3}, {}},
         "Only ham fits in this tile: every other topping is already in its row, column or box."},
        {{Technique::Pointing, {box, column}, {{2, 0}, {2, 1}}, {2}, std::nullopt, {{2, 5, 2}}},
         "Olive must go in one of these two tiles of the box, so it cannot go anywhere else in "
         "their column."},
        {{Technique::BoxLineReduction,
          {row, box},
          {{0, 0}, {1, 0}, {2, 0}},
          {4},
          std::nullopt,
          {{0, 1, 4}}},
         "In this row, pepperoni must go in one of these three tiles, all in one box, so it cannot "
         "go anywhere else in that box."},
        {{Technique::NakedTriple, {box}, {{0, 0}, {1, 0}, {0, 1}}, {1, 2, 3}, std::nullopt, {}},
         "These three tiles of the box can only hold mushroom, olive or ham, so those toppings "
         "cannot go in any other tile of the box."},
        {{Technique::HiddenPair, {column}, {{2, 0}, {2, 3}}, {2, 4}, std::nullopt, {}},
         "Olive and pepperoni fit only in these two tiles of the column, so no other topping can "
         "go in them."},
        {{Technique::XWing,
          {column, Line(House::Kind::Column, 3), row, Line(House::Kind::Row, 3)},
          {},
          {1},
          std::nullopt,
          {}},
         "In these two columns, mushroom fits only in the same two rows, so it cannot go anywhere "
         "else in those rows."},
        {{Technique::XYWing, {}, {{0, 0}, {1, 0}, {0, 1}}, {1, 2, 3}, std::nullopt, {}},
         "This tile holds mushroom or olive; either way one of the two tiles it sees holds ham, "
         "so ham cannot go in a tile that sees both of them."},
    };
    for (const Case& c : cases) {
        // The whole sentence is compared, including the capital when a topping opens it, as in
        // "Olive must go", and the number word, "two" or "three", that matches the tiles listed.
        EXPECT_EQ(StepSentence(c.step, NAMES), c.sentence);
    }
}

TEST(StepSentence, AValueBeyondTheTableIsNamedByNumberAndACallbackIsAsked) {
    const SolveStep step{Technique::NakedSingle, {}, {{0, 0}}, {7}, CellValue{0, 0, 7}, {}};
    // The table has four names, so 7 falls back to "topping 7" instead of reading past the end.
    EXPECT_EQ(StepSentence(step, NAMES).rfind("Only topping 7 fits", 0), 0u);
    std::vector<int32_t> asked;
    // The callback records what it is asked, to show that it gets the value itself, 7, and is
    // asked only once.
    const std::string sentence = StepSentence(step, [&asked](int32_t value) {
        asked.push_back(value);
        return std::string("anchovy");
    });
    EXPECT_EQ(sentence.rfind("Only anchovy fits", 0), 0u);
    EXPECT_EQ(asked, std::vector<int32_t>{7});
}

}  // namespace
