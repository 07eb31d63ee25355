// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/StepSentence.h"

#include <cctype>

#include "platform/Translate.h"

namespace {

using platform::Fill;
using platform::Tr;

// One sentence for each kind of house rather than a word put into one
// sentence: other languages change the words around "row", "column" and
// "box" (their article, their case).
std::string ByHouse(const House& house, const char* row, const char* column, const char* box) {
    // The three texts arrive untranslated, marked with TrNoop at the call, and just the chosen one
    // is translated.
    switch (house.kind) {
        case House::Kind::Row:
            return Tr(row);
        case House::Kind::Column:
            return Tr(column);
        case House::Kind::Box:
            return Tr(box);
    }
    // Reached only when kind holds none of the listed values; it gives every path a result.
    return Tr(box);
}

// Spells counts from zero to five and falls back to digits, so 3 gives "three" and 6 gives "6".
// The table keeps the untranslated words and the lookup runs on each call.
std::string CountWord(size_t count) {
    static const char* const WORDS[] = {platform::TrNoop("no"),   platform::TrNoop("one"),
                                        platform::TrNoop("two"),  platform::TrNoop("three"),
                                        platform::TrNoop("four"), platform::TrNoop("five")};
    return count < std::size(WORDS) ? Tr(WORDS[count]) : std::to_string(count);
}

// "mushroom", "mushroom and olive", "mushroom, olive and ham".
std::string ListOf(const std::vector<int32_t>& values, const ToppingNamer& namer, bool either) {
    std::string text;
    // The text grows from the left, each pass feeding what exists so far into the next pattern:
    // "a", then "a, b", then "a, b or c". The test for the first value comes before the test for
    // the last, so a single value stands alone without a joining word.
    for (size_t i = 0; i < values.size(); ++i) {
        if (i == 0) {
            text = namer(values[i]);
        } else if (i + 1 == values.size()) {
            text = Fill(either ? Tr("%s or %s") : Tr("%s and %s"), {text, namer(values[i])});
        } else {
            text = Fill(Tr("%s, %s"), {text, namer(values[i])});
        }
    }
    return text;
}

// Used for sentences whose first word is a topping name. The cast to unsigned char is needed
// because toupper is undefined for negative values other than EOF.
std::string Capitalized(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

}  // namespace

// Chooses a sentence by technique and, where a house matters, by its kind, then fills the
// placeholders from left to right. Houses and values are read by index without a check, so the
// step must carry what SolveStep describes for its technique.
std::string StepSentence(const SolveStep& step, const ToppingNamer& namer) {
    const std::string value = step.values.empty() ? std::string() : namer(step.values[0]);
    const std::string cells = CountWord(step.cells.size());
    switch (step.technique) {
        case Technique::HiddenSingle:
            // The sentence names the value twice, hence the repeated argument.
            return Fill(
                ByHouse(
                    step.houses[0],
                    platform::TrNoop("Only this tile of the row can take %s, so %s goes here."),
                    platform::TrNoop("Only this tile of the column can take %s, so %s goes here."),
                    platform::TrNoop("Only this tile of the box can take %s, so %s goes here.")),
                {value, value});
        case Technique::NakedSingle:
            return Fill(Tr("Only %s fits in this tile: every other topping is already in its "
                           "row, column or box."),
                        {value});
        case Technique::Pointing:
            // The houses are the box, then the line, so the second one selects the wording. The
            // box wording is there because ByHouse takes a text for each kind.
            return Capitalized(Fill(
                ByHouse(
                    step.houses[1],
                    platform::TrNoop(
                        "%s must go in one of these %s tiles of the box, so it cannot go anywhere "
                        "else in their row."),
                    platform::TrNoop(
                        "%s must go in one of these %s tiles of the box, so it cannot go anywhere "
                        "else in their column."),
                    platform::TrNoop(
                        "%s must go in one of these %s tiles of the box, so it cannot go anywhere "
                        "else in their box.")),
                {value, cells}));
        case Technique::BoxLineReduction:
            // Here the line comes first, the reverse of a pointing, so the first house selects the
            // wording.
            return Fill(
                ByHouse(step.houses[0],
                        platform::TrNoop(
                            "In this row, %s must go in one of these %s tiles, all in one box, "
                            "so it cannot go anywhere else in that box."),
                        platform::TrNoop(
                            "In this column, %s must go in one of these %s tiles, all in one "
                            "box, so it cannot go anywhere else in that box."),
                        platform::TrNoop(
                            "In this box, %s must go in one of these %s tiles, all in one box, "
                            "so it cannot go anywhere else in that box.")),
                {value, cells});
        case Technique::NakedPair:
        case Technique::NakedTriple:
            // The list is joined with "or" because each tile ends up with just one of the values.
            // The cell count fills the first placeholder.
            return Fill(
                ByHouse(step.houses[0],
                        platform::TrNoop(
                            "These %s tiles of the row can only hold %s, so those toppings "
                            "cannot go in any other tile of the row."),
                        platform::TrNoop(
                            "These %s tiles of the column can only hold %s, so those toppings "
                            "cannot go in any other tile of the column."),
                        platform::TrNoop(
                            "These %s tiles of the box can only hold %s, so those toppings "
                            "cannot go in any other tile of the box.")),
                {cells, ListOf(step.values, namer, true)});
        case Technique::HiddenPair:
        case Technique::HiddenTriple:
            // The list is joined with "and" because all the values belong in these tiles. It fills
            // the first placeholder, so the arguments are swapped compared with the naked subsets.
            return Capitalized(Fill(
                ByHouse(step.houses[0],
                        platform::TrNoop("%s fit only in these %s tiles of the row, so no other "
                                         "topping can go in them."),
                        platform::TrNoop("%s fit only in these %s tiles of the column, so no "
                                         "other topping can go in them."),
                        platform::TrNoop("%s fit only in these %s tiles of the box, so no other "
                                         "topping can go in them.")),
                {ListOf(step.values, namer, false), cells}));
        case Technique::XWing:
        case Technique::Swordfish: {
            // A fish lists its base lines and then equally many cover lines, so half the houses is
            // its size: 4 houses give "two" for an X-wing, 6 give "three" for a swordfish.
            const size_t lines = step.houses.size() / 2;
            // The first house is a base line, and its kind decides whether the sentence runs from
            // rows to columns or from columns to rows.
            const House& base = step.houses[0];
            const std::string count = CountWord(lines);
            return Fill(
                ByHouse(
                    base,
                    platform::TrNoop("In these %s rows, %s fits only in the same %s columns, so it "
                                     "cannot go anywhere else in those columns."),
                    platform::TrNoop("In these %s columns, %s fits only in the same %s rows, so it "
                                     "cannot go anywhere else in those rows."),
                    platform::TrNoop("In these %s boxes, %s fits only in the same %s boxes, so it "
                                     "cannot go anywhere else in those boxes.")),
                {count, value, count});
        }
        case Technique::XYWing: {
            // The third value is the one both pincers share. With values 2, 5 and 7 the pivot
            // holds 2 or 5 and the pincers hold 2 or 7 and 5 or 7, so whichever value the pivot
            // takes, one pincer must be 7.
            const std::string c = namer(step.values[2]);
            return Fill(Tr("This tile holds %s or %s; either way one of the two tiles it sees "
                           "holds %s, so %s cannot go in a tile that sees both of them."),
                        {namer(step.values[0]), namer(step.values[1]), c, c});
        }
    }
    return "";
}

// Wraps the table in a namer and hands over to the other overload. Values start at 1 and the table
// at 0, so value 1 reads names[0]. With six names, 0 and 7 fall outside and become "topping 0" and
// "topping 7". The lambda borrows the table by reference, which works because it is used only
// during this call.
std::string StepSentence(const SolveStep& step, const std::vector<std::string>& names) {
    return StepSentence(step, [&names](int32_t value) {
        return value >= 1 && static_cast<size_t>(value) <= names.size()
                   ? names[static_cast<size_t>(value) - 1]
                   : Fill(Tr("topping %s"), {std::to_string(value)});
    });
}
