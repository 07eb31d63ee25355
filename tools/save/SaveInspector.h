// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "save/StoreDocument.h"

// The save inspector's work, apart from its command line: every key of a
// store with its value, the model records decoded into JSON.
class SaveInspector {
  public:
    using Values = StoreDocument::Values;

    // Prints every key in key order. Answers false when a record could not be
    // decoded (its error is printed in its place and on `errors`).
    static bool Dump(const Values& values, std::ostream& out, std::ostream& errors);

    // One Base64 record as JSON; throws FormatError.
    static std::string Decode(std::string_view base64);

    // The record stored under a key, or none for keys that hold no record.
    using RecordKind = StoreDocument::RecordKind;
    static const RecordKind* FindRecord(std::string_view key);
};
