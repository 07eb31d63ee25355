// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveInspector.h"

#include <ostream>

#include "save/Base64.h"
#include "save/FormatError.h"
#include "save/RecordJson.h"
#include "state/SavedRecords.h"

// Turns the values of a store into readable lines: Dump walks the map, asks FindRecord whether a
// text is a record, and passes records through Decode. The lookup goes to SavedRecords and the
// decoding to StoreDocument, so this class keeps no table or state of its own.
const SaveInspector::RecordKind* SaveInspector::FindRecord(std::string_view key) {
    return SavedRecords::Find(key);
}

std::string SaveInspector::Decode(std::string_view base64) {
    return StoreDocument::DecodeRecord(base64);
}

bool SaveInspector::Dump(const Values& values, std::ostream& out, std::ostream& errors) {
    bool ok = true;
    for (const auto& [key, value] : values) {
        out << key << " = ";
        if (const auto* number = std::get_if<int32_t>(&value)) {
            out << *number << "\n";
            continue;
        }
        const std::string& text = std::get<std::string>(value);
        const RecordKind* kind = FindRecord(key);
        if (kind == nullptr) {
            out << RecordJson::Quote(text) << "\n";
            continue;
        }
        try {
            // The JSON is held back until the check has passed too, so a record that decodes but
            // fails its check prints only the unreadable line. The loop then goes on with the next
            // key.
            std::string json = Decode(text);
            kind->check(Base64::Decode(text));
            out << json << "\n";
        } catch (const FormatError& error) {
            ok = false;
            out << "(unreadable record: " << error.what() << ")\n";
            errors << "sudoku-pizzeria-save: " << key << ": " << error.what() << "\n";
        }
    }
    return ok;
}
