// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

struct sqlite3;

namespace platform {

// The preference store as a SQLite database file: one table of keys and
// values, in WAL mode with full sync, every write its own transaction (or
// every write of a PreferenceStore::Transaction together), so a write that
// has returned survives a killed process or a crash.
//
// Reads come from a copy in memory loaded at open, and every write lands
// there first, so the game keeps working when the file cannot be written:
//  - a file that is not a database, or a damaged one, is renamed aside with a
//    time stamp (never deleted) and a fresh store starts in its place;
//  - a read-only file or folder: its values are read without writing
//    anything beside it, and changes stay in memory, with one warning;
//  - a store that cannot be read at open (held locked by another program
//    past the wait, or unreadable): one warning, play goes on with empty
//    values, and nothing is written to the file during this run, so that
//    what it holds is never replaced by them;
//  - a full disk, or a store briefly held by another running copy of the
//    game during play: a warning once, and the values stay in memory;
//    pending writes go out with the next write that succeeds.
class SqlitePreferenceStore : public PreferenceStore {
  public:
    // How long opening waits for another program's lock on the store.
    static constexpr int START_BUSY_TIMEOUT_MS = 3000;

    explicit SqlitePreferenceStore(std::string path, int busyTimeoutMs = START_BUSY_TIMEOUT_MS);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int32_t GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    SaveTrouble::Kind TakeUntoldTrouble() override { return _trouble.TakeUntold(); }

    const std::string& Path() const { return _path; }
    // Every key with its value, as the store holds them.
    const std::map<std::string, MemoryPreferenceStore::Value, std::less<>>& Values() const {
        return _memory.Values();
    }
    // False while writes are being kept in memory only.
    bool Persisting() const {
        return _pending.empty() && !_clearPending && _db != nullptr && !_frozen;
    }
    // True when nothing is written to the file during this run.
    bool Frozen() const { return _frozen; }

    // Opens an existing store without ever writing to it, nor beside it (the
    // save inspector), in a read-only folder too. Answers none, with the
    // reason in `error`, when the file is missing or unreadable.
    static std::optional<std::map<std::string, MemoryPreferenceStore::Value, std::less<>>> ReadOnly(
        const std::string& path, std::string& error);

  protected:
    void BeginTransaction() override { ++_transactionDepth; }
    void EndTransaction() override;

  private:
    bool Open();
    bool LoadAll();
    void SetAside();
    void Flush();
    // Whether the store already holds exactly this value under the key.
    bool Holds(std::string_view key, const MemoryPreferenceStore::Value& value) const;
    void Unchanged();
    void Warn(const std::string& what);

    std::string _path;
    int _busyTimeoutMs;
    sqlite3* _db = nullptr;
    // The store was read-only or could not be read at open.
    bool _frozen = false;
    MemoryPreferenceStore _memory;
    // Keys written since the last successful flush; none = deleted.
    std::map<std::string, std::optional<MemoryPreferenceStore::Value>, std::less<>> _pending;
    bool _clearPending = false;
    bool _warned = false;
    SaveTrouble _trouble;
    // Open PreferenceStore::Transactions: writes wait in _pending until the
    // outermost one ends.
    int _transactionDepth = 0;
};

}  // namespace platform
