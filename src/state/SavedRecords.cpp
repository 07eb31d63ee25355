// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/SavedRecords.h"

#include <string>

#include "save/FormatError.h"
#include "save/RecordCodec.h"
#include "state/BoardState.h"
#include "state/HighscoreState.h"
#include "state/SudokuGameSerializer.h"
#include "toppings/ToppingState.h"

namespace {

// The game's own reader must accept the record too, not only the generic one.
template <class X>
void Check(std::span<const uint8_t> bytes) {
    if (!record::RecordCodec::Decode<X>(bytes)) {
        throw FormatError(std::string("the record is not a ") + record::Record<X>::NAME);
    }
}

// Adding a record: its key and its model class.
const StoreDocument::RecordKind RECORDS[] = {
    {"board", &Check<BoardState::Model>},
    {"highscore", &Check<HighscoreState::Model>},
    {"topping", &Check<ToppingState::Model>},
};

}  // namespace

std::span<const StoreDocument::RecordKind> SavedRecords::All() {
    return RECORDS;
}

const StoreDocument::RecordKind* SavedRecords::Find(std::string_view key) {
    for (const StoreDocument::RecordKind& kind : RECORDS) {
        if (key == kind.key) {
            return &kind;
        }
    }
    return nullptr;
}
