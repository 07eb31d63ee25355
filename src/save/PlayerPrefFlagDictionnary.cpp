// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/PlayerPrefFlagDictionnary.h"

#include "platform/PreferenceStore.h"

using platform::PreferenceStore;

// Keeps each flag as an integer in the preference store, fetched again for every call, so flags
// and integers share one set of keys.
void PlayerPrefFlagDictionnary::ClearFlags() {
    platform::PreferenceStore::Current().DeleteAll();
}

int32_t PlayerPrefFlagDictionnary::GetInt(const std::string& key) {
    return platform::PreferenceStore::Current().GetInt(key);
}

void PlayerPrefFlagDictionnary::SetInt(const std::string& key, int32_t value) {
    platform::PreferenceStore::Current().SetInt(key, value);
}

bool PlayerPrefFlagDictionnary::HasFlag(const std::string& key) {
    // Only exactly 1 counts: a key given 2 through SetInt reads as not set.
    return GetInt(key) == 1;
}

void PlayerPrefFlagDictionnary::SetFlag(const std::string& key) {
    SetInt(key, 1);
}

void PlayerPrefFlagDictionnary::SetFlag(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}
