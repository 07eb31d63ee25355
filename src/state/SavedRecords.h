// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "save/StoreDocument.h"

// The keys of the store that hold a record, each with the check that the
// game's own reader takes it: what a backup must pass before it may
// replace a store.
namespace SavedRecords {

std::span<const StoreDocument::RecordKind> All();

// The record stored under a key, or none for keys that hold no record.
const StoreDocument::RecordKind* Find(std::string_view key);

}  // namespace SavedRecords
