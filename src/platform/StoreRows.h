// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/MemoryPreferenceStore.h"

struct sqlite3;

namespace platform {

// The rows of a store's table, read with bounds: a hostile or damaged store
// (a value of hundreds of megabytes, a key of any length, a value of a type
// the game never writes) costs at most a few tens of megabytes to open, and
// every value the game cannot use is kept rather than lost.
namespace StoreRows {

// Far above any record the game writes (some kilobytes; a long undo history
// some hundred), and small enough to hold a few of in memory.
constexpr size_t MAX_VALUE_BYTES = size_t{8} << 20;
constexpr size_t MAX_KEY_BYTES = 4096;
// All values together; past it, values are treated as too long.
constexpr size_t MAX_TOTAL_BYTES = size_t{32} << 20;

using ValueMap = std::map<std::string, MemoryPreferenceStore::Value, std::less<>>;

// A row the game cannot use as it is.
struct Unusable {
    int64_t rowid = 0;
    std::string key;  // empty when the key itself is unusable
    std::string why;
    // Longer than the bounds allow: kept in a file, not under a key.
    bool tooLong = false;
};

// Reads every usable row into `values` (an integral REAL as the integer)
// and lists the others; answers the SQLite result code.
int Read(sqlite3* db, ValueMap& values, std::vector<Unusable>& unusable);

// Keeps every unusable row aside in a writable store, logging each: a short
// one under a key of its own (KeptAside, its value as text), a long one in a
// file beside the store (PATH.aside-KEY-TIME), copied piece by piece, and
// its row then removed. The rows already kept aside are left alone.
void KeepAside(sqlite3* db, const std::string& storePath, const std::vector<Unusable>& unusable);

}  // namespace StoreRows

}  // namespace platform
