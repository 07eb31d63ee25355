// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

namespace engine::web {

// The preference store in the page's localStorage: one item per key, under
// the same keys as the desktop store, the value written as "i:<number>" for
// an integer and "s:<text>" for a text (the saved records are the same
// Base64 text as on the desktop). Items without either prefix belong to no
// one we know and are left alone.
//
// Every write goes out at once: a phone's browser may end a hidden page
// without warning. Reads come from a copy in memory, so a full or refused
// storage (a private window, a storage quota) costs one warning and the
// game plays on in memory; pending writes go out with the next write that
// succeeds.
class WebPreferenceStore final : public platform::PreferenceStore {
  public:
    WebPreferenceStore();

    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int32_t GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // False while writes are being kept in memory only.
    bool Persisting() const { return _pending.empty() && !_clearPending && _available; }

    // Writes whatever is still pending; the page calls it when it is hidden.
    void Flush();

    // Every key with its value, as the game reads them.
    const std::map<std::string, platform::MemoryPreferenceStore::Value, std::less<>>& Values()
        const {
        return _memory.Values();
    }
    // Replaces every key of ours by `values` in the storage and in memory;
    // on a write the storage refuses, what was written is taken back and
    // false answered, the store as it was.
    bool ReplaceAll(
        const std::map<std::string, platform::MemoryPreferenceStore::Value, std::less<>>& values);
    // From now on nothing more reaches the storage: the page is about to
    // reload a store just replaced, and the running game's last save must
    // not write over it.
    void Freeze() { _frozen = true; }

    // How a value is written into an item, and read back (false: not ours).
    static std::string Encode(const platform::MemoryPreferenceStore::Value& value);
    static bool Decode(const std::string& text, platform::MemoryPreferenceStore::Value& value);

  private:
    void Changed(std::string_view key);
    void Warn(const std::string& what);

    platform::MemoryPreferenceStore _memory;
    std::set<std::string, std::less<>> _pending;
    std::set<std::string, std::less<>> _ours;  // keys of ours in storage, for DeleteAll
    bool _clearPending = false;
    bool _available = true;
    bool _warned = false;
    bool _frozen = false;
};

}  // namespace engine::web
