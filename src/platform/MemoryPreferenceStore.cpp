// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/MemoryPreferenceStore.h"

namespace platform {

// Keeps preferences in one ordered map whose values are either a 32-bit integer or a string. A
// read looks up the key and then asks the variant for the wanted kind, so a key holding the other
// kind reads like an absent one. A write replaces value and kind together.
std::string MemoryPreferenceStore::GetString(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return "";
    }
    const auto* text = std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : "";
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}

int32_t MemoryPreferenceStore::GetInt(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return 0;
    }
    const auto* number = std::get_if<int32_t>(&it->second);
    return number != nullptr ? *number : 0;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int32_t value) {
    _values.insert_or_assign(std::string(key), value);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    // The map's std::less<> lets find() take the view without building a string; erasing by a view
    // directly would need C++23.
    auto it = _values.find(key);
    if (it != _values.end()) {
        _values.erase(it);
    }
}

void MemoryPreferenceStore::DeleteAll() {
    _values.clear();
}

}  // namespace platform
