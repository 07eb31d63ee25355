// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Catalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Reads a compiled gettext catalogue into a map and answers lookups from it. FromFile loads the
// bytes and hands them to FromBytes, which checks the header and both string tables before it
// reads any entry, and gives up on the first string that lies outside the data. Find looks up one
// text; FindPlural takes the string Find returns and cuts out the form that the catalogue's plural
// rule picks.
constexpr uint32_t MAGIC = 0x950412deU;
constexpr uint32_t MAGIC_SWAPPED = 0xde120495U;

// Builds the value with the first byte lowest, or highest when swapped: DE 12 04 95 gives
// 0x950412de unswapped. It checks no bounds, so callers must make sure that four bytes exist at
// `at`.
uint32_t Word(std::string_view bytes, size_t at, bool swapped) {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
        const auto b =
            static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]));
        w |= swapped ? b << (8 * (3 - i)) : b << (8 * i);
    }
    return w;
}

bool Fail(std::string* error, const char* why) {
    if (error != nullptr) {
        *error = why;
    }
    return false;
}

}  // namespace

std::optional<Catalogue> Catalogue::FromBytes(std::string_view bytes, std::string* error) {
    // The header reads below end at byte 20, so this check covers them all.
    if (bytes.size() < 28) {
        Fail(error, "too short for a catalogue");
        return std::nullopt;
    }
    const uint32_t magic = Word(bytes, 0, false);
    if (magic != MAGIC && magic != MAGIC_SWAPPED) {
        Fail(error, "not a compiled catalogue");
        return std::nullopt;
    }
    // The magic was read lowest byte first, so finding it reversed means the file was written in
    // the other byte order.
    const bool swapped = magic == MAGIC_SWAPPED;
    // The upper 16 bits hold the major revision; 0 and 1 are accepted with any minor one.
    if (Word(bytes, 4, swapped) >> 16 > 1) {
        Fail(error, "a catalogue revision we cannot read");
        return std::nullopt;
    }
    // Widened to 64 bits so that the sums and products in the bounds checks cannot wrap around.
    const uint64_t count = Word(bytes, 8, swapped);
    const uint64_t originals = Word(bytes, 12, swapped);
    const uint64_t translations = Word(bytes, 16, swapped);
    // A string table of `count` entries, 8 bytes each, inside the file.
    auto tableFits = [&](uint64_t at) { return at + count * 8 <= bytes.size(); };
    if (!tableFits(originals) || !tableFits(translations)) {
        Fail(error, "its tables run past the end");
        return std::nullopt;
    }
    auto text = [&](uint64_t table, uint64_t i) -> std::optional<std::string_view> {
        const uint64_t length = Word(bytes, static_cast<size_t>(table + i * 8), swapped);
        const uint64_t at = Word(bytes, static_cast<size_t>(table + i * 8 + 4), swapped);
        if (at + length > bytes.size()) {
            return std::nullopt;
        }
        return bytes.substr(static_cast<size_t>(at), static_cast<size_t>(length));
    };
    Catalogue catalogue;
    // The table check has already limited count to an eighth of the file's size, so a forged count
    // cannot ask for a huge reservation.
    catalogue._entries.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        const std::optional<std::string_view> key = text(originals, i);
        const std::optional<std::string_view> value = text(translations, i);
        if (!key || !value) {
            Fail(error, "a string runs past the end");
            return std::nullopt;
        }
        // The entry with the empty key is the catalogue's header, which carries the plural rule.
        // It is not stored as a text, and if no rule can be parsed the default one stays.
        if (key->empty()) {
            if (std::optional<PluralForms> rule = PluralForms::Parse(*value)) {
                catalogue._plurals = std::move(*rule);
            }
            continue;
        }
        // A plural entry's key is "singular\0plural": looked up by the singular.
        std::string_view singular = key->substr(0, key->find('\0'));
        // Both strings are copied, so the catalogue does not depend on `bytes` afterwards. With
        // duplicate keys the first entry wins.
        catalogue._entries.emplace(singular, *value);
    }
    return catalogue;
}

std::optional<Catalogue> Catalogue::FromFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "no such file");
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(bytes, error);
}

const std::string* Catalogue::Find(std::string_view english, std::string_view context) const {
    std::string key;
    if (!context.empty()) {
        key.append(context).push_back('\x04');
    }
    key.append(english);
    const auto it = _entries.find(key);
    // An empty translation counts as none. The pointer refers to a string inside the catalogue and
    // must not outlive it.
    return it == _entries.end() || it->second.empty() ? nullptr : &it->second;
}

std::optional<std::string> Catalogue::FindPlural(std::string_view singular, long count) const {
    const std::string* forms = Find(singular);
    if (forms == nullptr) {
        return std::nullopt;
    }
    // Takes the absolute value without overflowing on the smallest long: -3 becomes -(-2) + 1 = 3.
    const unsigned long n = count < 0 ? static_cast<unsigned long>(-(count + 1)) + 1
                                      : static_cast<unsigned long>(count);
    int form = _plurals.FormFor(n);
    // The forms are separated by NULs; a missing one falls back to the first.
    size_t begin = 0;
    // Skips one form per step: for form 2 of "a\0b\0c", begin moves from 0 to 2 to 4, which leaves
    // "c".
    for (; form > 0; --form) {
        const size_t next = forms->find('\0', begin);
        if (next == std::string::npos) {
            begin = 0;
            break;
        }
        begin = next + 1;
    }
    const size_t end = forms->find('\0', begin);
    return forms->substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace platform
