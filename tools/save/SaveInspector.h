#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/MemoryPreferenceStore.h"

// The save inspector's work, apart from its command line: every key of a
// store with its value, the model records decoded into JSON.
class SaveInspector {
  public:
    using Values = std::map<std::string, platform::MemoryPreferenceStore::Value, std::less<>>;

    // Prints every key in key order. Answers false when a record could not be
    // decoded (its error is printed in its place and on `errors`).
    static bool Dump(const Values& values, std::ostream& out, std::ostream& errors);

    // One Base64 record as JSON; throws FormatError.
    static std::string Decode(std::string_view base64);

    // The record stored under a key, or none for keys that hold no record.
    struct RecordKind {
        const char* key;
        // Throws FormatError unless the bytes are a record the game can load.
        void (*check)(std::span<const uint8_t> bytes);
    };
    static const RecordKind* FindRecord(std::string_view key);
};
