// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/MemoryPreferenceStore.h"

// A whole store as one JSON document, for backups and moving progress to
// another machine:
//
//   {
//     "format": "sudoku-pizzeria-store",
//     "version": 1,
//     "keys": {
//       "board": "AAEAAAD/////...",
//       "default-save/COIN": 1250,
//       "NO_AUDIO": 0
//     }
//   }
//
// Every key of the store, in key order: integers as JSON numbers, texts
// (the Base64 records among them) as JSON strings. The save tool writes and
// reads it on the desktop, the setting popup in the browser.
class StoreDocument {
  public:
    static constexpr const char* FORMAT = "sudoku-pizzeria-store";
    static constexpr int VERSION = 1;

    using Values = std::map<std::string, platform::MemoryPreferenceStore::Value, std::less<>>;

    // A key that holds a record, and the check that the game can load it.
    // The records' classes live above this layer; their owners list them.
    struct RecordKind {
        const char* key;
        // Throws FormatError unless the bytes are a record the game can load.
        void (*check)(std::span<const uint8_t> bytes);
    };

    static void Write(const Values& values, std::ostream& out);
    static std::string Write(const Values& values);

    // Reads a document and checks that every record in it (the keys of
    // `records`) is one the game can load. Throws FormatError naming the
    // first fault; nothing is answered half-read.
    static Values Read(std::string_view text, std::span<const RecordKind> records);

    // One Base64 record as JSON, by the generic record reader; throws
    // FormatError.
    static std::string DecodeRecord(std::string_view base64);
};
