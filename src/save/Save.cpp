// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/Save.h"

// Forwards flag and integer calls to the preference dictionary, with GetKey first putting the key
// under this save's id: "seen" in save "a" becomes "a/seen".
Save::Save(std::string id) : _id(std::move(id)) {}

void Save::Clear() {
    ClearFlags();
}

void Save::ClearFlags() {
    // No key is passed, so the id prefix does not narrow what is cleared.
    _dictionnary.ClearFlags();
}

int32_t Save::GetInt(const std::string& key) {
    return _dictionnary.GetInt(GetKey(key));
}

void Save::SetInt(const std::string& key, int32_t value) {
    _dictionnary.SetInt(GetKey(key), value);
}

bool Save::HasFlag(const std::string& key) {
    return _dictionnary.HasFlag(GetKey(key));
}

void Save::SetFlag(const std::string& key) {
    _dictionnary.SetFlag(GetKey(key));
}

void Save::SetFlag(const std::string& key, bool value) {
    _dictionnary.SetFlag(GetKey(key), value);
}
