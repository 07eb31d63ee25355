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
// the desktop store's key behind the game's own prefix
// ("sudoku-pizzeria/board"), the value written as "i:<number>" for an
// integer and "s:<text>" for a text (the saved records are the same Base64
// text as on the desktop). The origin may hold other pages' items, so
// nothing outside the prefix is ours; an item under it that cannot be read
// (an integer that is no number or overflows 32 bits, an unknown kind) is
// kept aside as on the desktop (aside/KEY/TIME) before anything replaces it.
//
// Earlier versions wrote the same items under the bare keys: the first page
// of this version moves those under the prefix, once (a marker item says it
// is done), so nobody loses the progress made before.
//
// One tab writes: the page holds a Web Lock while this store writes. Until
// the lock is granted writes wait in memory; a tab that does not get it
// (the game is open in another) never writes, and one whose lock another
// tab takes over stops writing for good. Each tab keeps the whole store in
// memory, so two writing tabs would each overwrite the other's grids.
//
// Every write goes out at once: a phone's browser may end a hidden page
// without warning. Reads come from a copy in memory, so a full or refused
// storage (a private window, a storage quota) costs one warning and the
// game plays on in memory; pending writes go out with the next write that
// succeeds.
class WebPreferenceStore final : public platform::PreferenceStore {
  public:
    WebPreferenceStore();
    ~WebPreferenceStore() override;
    WebPreferenceStore(const WebPreferenceStore&) = delete;
    WebPreferenceStore& operator=(const WebPreferenceStore&) = delete;

    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int32_t GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    platform::SaveTrouble::Kind TakeUntoldTrouble() override { return _trouble.TakeUntold(); }

    // What every item of ours is stored under, before the game's key.
    static constexpr std::string_view ITEM_PREFIX = "sudoku-pizzeria/";
    // The item that says the bare items of earlier versions have been moved.
    static constexpr std::string_view MOVED_ITEM = "sudoku-pizzeria";

    // False while writes are being kept in memory only.
    bool Persisting() const {
        return _pending.empty() && !_clearPending && _available && !_waitingForLock && !_frozen;
    }

    // The page's answers about the tab lock (sp_web_store_lock): this tab
    // writes from now on; another tab took the game over.
    void LockGranted();
    void LockLost() { Freeze(); }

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
    void Load();
    void Changed(std::string_view key);
    void Warn(const std::string& what, platform::SaveTrouble::Kind kind);
    // Writes (or with a null value removes) the item of the game's `key`:
    // 0 written, 1 full, 2 refused.
    static int Write(std::string_view key, const char* value);
    bool FinishMove();

    platform::MemoryPreferenceStore _memory;
    std::set<std::string, std::less<>> _pending;
    std::set<std::string, std::less<>> _ours;  // keys of ours in storage, for DeleteAll
    // Bare items of an earlier version, removed once their values are
    // safely under the prefix; `_moving` until the marker is written.
    std::set<std::string, std::less<>> _bare;
    bool _moving = false;
    platform::SaveTrouble _trouble;
    bool _clearPending = false;
    bool _available = true;
    bool _warned = false;
    bool _frozen = false;
    bool _waitingForLock = false;
};

}  // namespace engine::web
