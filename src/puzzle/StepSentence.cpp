// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/StepSentence.h"

#include <cctype>

namespace {

std::string HouseWord(const House& house) {
    switch (house.kind) {
        case House::Kind::Row:
            return "row";
        case House::Kind::Column:
            return "column";
        case House::Kind::Box:
            return "box";
    }
    return "group";
}

std::string Plural(const House& house) {
    return HouseWord(house) == "box" ? "boxes" : HouseWord(house) + "s";
}

std::string CountWord(size_t count) {
    static const char* const WORDS[] = {"no", "one", "two", "three", "four", "five"};
    return count < std::size(WORDS) ? WORDS[count] : std::to_string(count);
}

// "mushroom", "mushroom and olive", "mushroom, olive and ham".
std::string ListOf(const std::vector<int32_t>& values, const ToppingNamer& namer,
                   const char* last) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += i + 1 == values.size() ? std::string(" ") + last + " " : ", ";
        }
        text += namer(values[i]);
    }
    return text;
}

std::string Capitalized(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

}  // namespace

std::string StepSentence(const SolveStep& step, const ToppingNamer& namer) {
    const std::string value = step.values.empty() ? std::string() : namer(step.values[0]);
    const std::string cells = CountWord(step.cells.size());
    switch (step.technique) {
        case Technique::HiddenSingle:
            return "Only this tile of the " + HouseWord(step.houses[0]) + " can take " + value +
                   ", so " + value + " goes here.";
        case Technique::NakedSingle:
            return "Only " + value + " fits in this tile: every other topping is already in its " +
                   "row, column or box.";
        case Technique::Pointing:
            return Capitalized(value) + " must go in one of these " + cells +
                   " tiles of the box, so it cannot go anywhere else in their " +
                   HouseWord(step.houses[1]) + ".";
        case Technique::BoxLineReduction:
            return "In this " + HouseWord(step.houses[0]) + ", " + value +
                   " must go in one of these " + cells +
                   " tiles, all in one box, so it cannot go anywhere else in that box.";
        case Technique::NakedPair:
        case Technique::NakedTriple:
            return "These " + cells + " tiles of the " + HouseWord(step.houses[0]) +
                   " can only hold " + ListOf(step.values, namer, "or") + ", so those toppings " +
                   "cannot go in any other tile of the " + HouseWord(step.houses[0]) + ".";
        case Technique::HiddenPair:
        case Technique::HiddenTriple:
            return Capitalized(ListOf(step.values, namer, "and")) + " fit only in these " + cells +
                   " tiles of the " + HouseWord(step.houses[0]) +
                   ", so no other topping can go in them.";
        case Technique::XWing:
        case Technique::Swordfish: {
            const size_t lines = step.houses.size() / 2;
            const House& base = step.houses[0];
            const House& cover = step.houses[lines];
            return "In these " + CountWord(lines) + " " + Plural(base) + ", " + value +
                   " fits only in the same " + CountWord(lines) + " " + Plural(cover) +
                   ", so it cannot go anywhere else in those " + Plural(cover) + ".";
        }
        case Technique::XYWing: {
            const std::string c = namer(step.values[2]);
            return "This tile holds " + namer(step.values[0]) + " or " + namer(step.values[1]) +
                   "; either way one of the two tiles it sees holds " + c + ", so " + c +
                   " cannot go in a tile that sees both of them.";
        }
    }
    return "";
}

std::string StepSentence(const SolveStep& step, const std::vector<std::string>& names) {
    return StepSentence(step, [&names](int32_t value) {
        return value >= 1 && static_cast<size_t>(value) <= names.size()
                   ? names[static_cast<size_t>(value) - 1]
                   : "topping " + std::to_string(value);
    });
}
