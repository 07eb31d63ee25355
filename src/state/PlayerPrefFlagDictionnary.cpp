/*
 * Keeps flags as integers in the current preference store, looked up anew on every call, so
 * nothing is cached here.
 */
#include "state/PlayerPrefFlagDictionnary.h"

#include "engine/platform/PreferenceStore.h"

using engine::PreferenceStore;

// Empties the whole store, not just the flags.
void PlayerPrefFlagDictionnary::ClearFlags() {
    PreferenceStore::Current().DeleteAll();
}

int32_t PlayerPrefFlagDictionnary::GetInt(const std::string& key) {
    return PreferenceStore::Current().GetInt(key);
}

void PlayerPrefFlagDictionnary::SetInt(const std::string& key, int32_t value) {
    PreferenceStore::Current().SetInt(key, value);
}

// Exactly 1 counts as set: a key given 2 through SetInt reads as unset.
bool PlayerPrefFlagDictionnary::HasFlag(const std::string& key) {
    return GetInt(key) == 1;
}

void PlayerPrefFlagDictionnary::SetFlag(const std::string& key) {
    SetInt(key, 1);
}

void PlayerPrefFlagDictionnary::SetFlag(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}
