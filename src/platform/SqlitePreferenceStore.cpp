// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/SaveTrouble.h"
#include "platform/StoreRows.h"

namespace platform {

namespace {

// A write during play waits long enough to ride out a checkpoint of another
// connection, short enough that a frame never stalls noticeably when another
// copy holds the store; what it could not write waits for the next write.
constexpr int WRITE_BUSY_TIMEOUT_MS = 250;

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Trouble that a connection which never writes may get around: the file or
// its folder cannot be written, so the journal index (-shm) cannot be made.
bool IsWriteTrouble(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// The path as an SQLite URI file name.
std::string Uri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

// Opens an existing store for reading only. In WAL mode a reader needs the
// -shm index beside the file; when it cannot be made (a read-only folder),
// the file is opened as immutable, which reads the file alone and is exact
// as long as no journal (-wal) with content lies beside it.
int OpenForReading(const std::string& path, sqlite3*& db, int busyTimeoutMs) {
    int rc = SQLITE_CANTOPEN;
    for (const char* query : {"mode=ro", "mode=ro&immutable=1"}) {
        if (std::string_view(query).find("immutable") != std::string_view::npos) {
            std::error_code ignored;
            auto wal = std::filesystem::file_size(path + "-wal", ignored);
            if (!ignored && wal > 0) {
                break;
            }
        }
        rc = sqlite3_open_v2(Uri(path, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, busyTimeoutMs);
            sqlite3_stmt* probe = nullptr;
            rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &probe, nullptr);
            if (rc == SQLITE_OK) {
                int step = sqlite3_step(probe);
                rc = step == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(db);
            }
            sqlite3_finalize(probe);
        }
        if (rc == SQLITE_OK) {
            return rc;
        }
        sqlite3_close(db);
        db = nullptr;
        if (!IsWriteTrouble(rc)) {
            break;
        }
    }
    return rc;
}

// The store and its journal files must each be a regular file or absent.
// Anything else is refused before SQLite opens it: a link that loops makes
// the file functions throw, a FIFO blocks the open or the first read until
// a writer comes, which may be never. Answers the reason, or empty.
std::string NotARegularFile(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string file = path + suffix;
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(file, error);
        if (error && status.type() != std::filesystem::file_type::not_found) {
            return file + " is not a regular file (" + error.message() + ")";
        }
        if (status.type() != std::filesystem::file_type::not_found &&
            status.type() != std::filesystem::file_type::regular) {
            return file + " is not a regular file";
        }
    }
    return "";
}

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// One prepared statement, finalized on every path out.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepared() const { return _rc; }
    sqlite3_stmt* Get() const { return _stmt; }

  private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc;
};

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

using ValueMap = std::map<std::string, MemoryPreferenceStore::Value, std::less<>>;

// Reads every usable row; answers the SQLite result code.
int ReadAll(sqlite3* db, ValueMap& values) {
    std::vector<StoreRows::Unusable> unusable;
    return StoreRows::Read(db, values, unusable);
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, int busyTimeoutMs)
    : _path(std::move(path)), _busyTimeoutMs(busyTimeoutMs) {
    if (std::string refused = NotARegularFile(_path); !refused.empty()) {
        _frozen = true;
        _trouble.Report(SaveTrouble::Kind::OTHER);
        Warn("the store cannot be used: " + refused +
             "; progress will not be saved during this run");
        return;
    }
    if (!Open()) {
        return;
    }
    if (LoadAll()) {
        if (_db != nullptr) {
            sqlite3_busy_timeout(_db, WRITE_BUSY_TIMEOUT_MS);
        }
        return;
    }
    // Damaged: keep the file for whoever wants to look at it, start afresh.
    SetAside();
    if (Open() && !LoadAll()) {
        Warn("a fresh store at " + _path + " cannot be created either");
        sqlite3_close(_db);
        _db = nullptr;
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (_db != nullptr) {
        sqlite3_close(_db);
    }
}

bool SqlitePreferenceStore::Open() {
    std::error_code ignored;
    std::filesystem::path parent = std::filesystem::path(_path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ignored);
    }
    int rc =
        sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Warn("cannot open the store " + _path + ": " + sqlite3_errstr(rc));
        _trouble.Report(SaveTrouble::Kind::OTHER);
        sqlite3_close(_db);
        _db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(_db, _busyTimeoutMs);
    return true;
}

// False when the file is damaged. Any other trouble leaves the store with
// what could be read, and decides whether this run may write to it.
bool SqlitePreferenceStore::LoadAll() {
    // Checked before anything writes to the file, so that a damaged file is
    // set aside exactly as it was found.
    int rc = SQLITE_OK;
    {
        Statement check(_db, "PRAGMA quick_check");
        rc = check.Prepared();
        if (rc == SQLITE_OK) {
            int step = sqlite3_step(check.Get());
            if (step == SQLITE_ROW) {
                if (std::string_view(reinterpret_cast<const char*>(
                        sqlite3_column_text(check.Get(), 0))) != "ok") {
                    return false;
                }
            } else if (step != SQLITE_DONE) {
                rc = sqlite3_errcode(_db);
            }
        }
    }
    if (IsDamage(rc)) {
        return false;
    }
    if (rc == SQLITE_OK) {
        rc = Exec(_db, "PRAGMA journal_mode=WAL");
        if (rc == SQLITE_OK) {
            Exec(_db, "PRAGMA synchronous=FULL");
            // A journal left large after a checkpoint is cut back to this.
            Exec(_db, "PRAGMA journal_size_limit=131072");
            rc = Exec(_db,
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
        }
        if (IsDamage(rc)) {
            return false;
        }
    }
    ValueMap values;
    std::vector<StoreRows::Unusable> unusable;
    if (rc == SQLITE_OK) {
        rc = StoreRows::Read(_db, values, unusable);
        if (IsDamage(rc)) {
            return false;
        }
    }
    if (rc == SQLITE_OK && !unusable.empty()) {
        // Kept before anything this run writes could replace them.
        if (Exec(_db, "BEGIN IMMEDIATE") == SQLITE_OK) {
            StoreRows::KeepAside(_db, _path, unusable);
            if (Exec(_db, "COMMIT") == SQLITE_OK) {
                // Again, with the kept values under their new keys.
                values.clear();
                unusable.clear();
                rc = StoreRows::Read(_db, values, unusable);
            } else {
                Exec(_db, "ROLLBACK");
            }
        }
    }
    if (rc != SQLITE_OK && IsWriteTrouble(rc)) {
        // A store that cannot be written: show what it holds, write nothing.
        std::string reason = sqlite3_errstr(rc);
        sqlite3_close(_db);
        _db = nullptr;
        rc = OpenForReading(_path, _db, _busyTimeoutMs);
        if (rc == SQLITE_OK) {
            rc = ReadAll(_db, values);
        }
        if (rc == SQLITE_OK) {
            _frozen = true;
            _trouble.Report(SaveTrouble::Kind::READ_ONLY);
            Warn("the store " + _path + " cannot be written (" + reason +
                 "); its progress is shown, and changes are kept in memory only");
        }
    }
    if (rc != SQLITE_OK) {
        // Whatever was stored is still there: writing now would replace it
        // with this run's empty values.
        _frozen = true;
        _trouble.Report(SaveTrouble::Kind::OTHER);
        if (IsBusy(rc)) {
            Warn("the store " + _path +
                 " is held by another program and could not be read; progress will not be saved "
                 "during this run");
        } else {
            Warn("cannot read the store " + _path + " (" + sqlite3_errstr(rc) +
                 "); progress will not be saved during this run");
        }
        return true;
    }
    for (auto& [key, value] : values) {
        if (const auto* number = std::get_if<int32_t>(&value)) {
            _memory.SetInt(key, *number);
        } else {
            _memory.SetString(key, std::get<std::string>(value));
        }
    }
    return true;
}

void SqlitePreferenceStore::SetAside() {
    sqlite3_close(_db);
    _db = nullptr;
    std::string aside = _path + ".damaged-" + TimeStamp();
    std::error_code probe;
    for (int n = 2; std::filesystem::exists(aside, probe) || probe; ++n) {
        aside = _path + ".damaged-" + TimeStamp() + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(_path, aside, error);
    if (error) {
        Log::Warning("Preference store " + _path + " is damaged and cannot be moved aside to " +
                     aside + " (" + error.message() + "); starting with an empty store");
        return;
    }
    // The journal files belong to the damaged database, not to the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(_path + suffix, ignored)) {
            std::filesystem::rename(_path + suffix, aside + suffix, ignored);
        }
    }
    Log::Warning("Preference store " + _path + " is damaged; kept it as " + aside +
                 " and started a fresh store");
}

std::string SqlitePreferenceStore::GetString(std::string_view key) const {
    return _memory.GetString(key);
}

bool SqlitePreferenceStore::Holds(std::string_view key,
                                  const MemoryPreferenceStore::Value& value) const {
    auto it = _memory.Values().find(key);
    return it != _memory.Values().end() && it->second == value;
}

void SqlitePreferenceStore::Unchanged() {
    // Nothing new to write; what an earlier failed write left still goes
    // out at the first chance.
    if (!_pending.empty() || _clearPending) {
        Flush();
    }
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    // Every save hands in every record: only those that changed are written.
    if (Holds(key, MemoryPreferenceStore::Value(std::in_place_type<std::string>, value))) {
        Unchanged();
        return;
    }
    _memory.SetString(key, value);
    _pending[std::string(key)].emplace(std::in_place_type<std::string>, value);
    Flush();
}

int32_t SqlitePreferenceStore::GetInt(std::string_view key) const {
    return _memory.GetInt(key);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int32_t value) {
    if (Holds(key, MemoryPreferenceStore::Value(value))) {
        Unchanged();
        return;
    }
    _memory.SetInt(key, value);
    _pending[std::string(key)].emplace(std::in_place_type<int32_t>, value);
    Flush();
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return _memory.HasKey(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!_memory.HasKey(key)) {
        Unchanged();
        return;
    }
    _memory.DeleteKey(key);
    _pending[std::string(key)].reset();
    Flush();
}

void SqlitePreferenceStore::DeleteAll() {
    _memory.DeleteAll();
    _pending.clear();
    _clearPending = true;
    Flush();
}

void SqlitePreferenceStore::EndTransaction() {
    if (_transactionDepth > 0 && --_transactionDepth == 0) {
        Flush();
    }
}

// Writes everything pending in one transaction: all of it or nothing.
void SqlitePreferenceStore::Flush() {
    if (_db == nullptr || _frozen || _transactionDepth > 0) {
        return;
    }
    int rc = Exec(_db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && _clearPending) {
        rc = Exec(_db, "DELETE FROM prefs");
    }
    if (rc == SQLITE_OK) {
        Statement upsert(_db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
        Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
        rc = upsert.Prepared() != SQLITE_OK ? upsert.Prepared() : remove.Prepared();
        for (auto it = _pending.begin(); rc == SQLITE_OK && it != _pending.end(); ++it) {
            const auto& [key, value] = *it;
            sqlite3_stmt* stmt = value ? upsert.Get() : remove.Get();
            sqlite3_reset(stmt);
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (value) {
                if (const auto* number = std::get_if<int32_t>(&*value)) {
                    sqlite3_bind_int(stmt, 2, *number);
                } else {
                    const std::string& text = std::get<std::string>(*value);
                    sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
                }
            }
            rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(_db);
        }
    }
    if (rc == SQLITE_OK) {
        rc = Exec(_db, "COMMIT");
    }
    if (rc != SQLITE_OK) {
        std::string reason = sqlite3_errstr(rc);
        if (!sqlite3_get_autocommit(_db)) {
            Exec(_db, "ROLLBACK");
        }
        // On a full disk the journal is the one thing this game can free.
        sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        int primary = rc & 0xff;
        if (primary == SQLITE_FULL) {
            _trouble.Report(SaveTrouble::Kind::FULL);
        } else if (IsWriteTrouble(rc)) {
            _trouble.Report(SaveTrouble::Kind::READ_ONLY);
        } else if (!IsBusy(rc)) {
            _trouble.Report(SaveTrouble::Kind::OTHER);
        }
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
            Warn("the store " + _path +
                 " is in use by another running copy of the game; changes are kept in memory "
                 "until it is free");
        } else {
            Warn("cannot write the store " + _path + " (" + reason +
                 "); changes are kept in memory");
        }
        return;
    }
    _pending.clear();
    _clearPending = false;
    _warned = false;
    // Fold the journal back into the store after each write rather than at
    // SQLite's 4 MB: the grid in play is written every second, and the
    // journal would otherwise grow by its record each time. Passive: never
    // waits for a reader; the next write then starts the journal afresh.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqlitePreferenceStore::Warn(const std::string& what) {
    if (_warned) {
        return;
    }
    _warned = true;
    Log::Warning("Preference store: " + what);
}

std::optional<ValueMap> SqlitePreferenceStore::ReadOnly(const std::string& path,
                                                        std::string& error) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing) && !missing) {
        error = "no store at " + path;
        return std::nullopt;
    }
    if (std::string refused = NotARegularFile(path); !refused.empty()) {
        error = "cannot read the store: " + refused;
        return std::nullopt;
    }
    sqlite3* db = nullptr;
    int rc = OpenForReading(path, db, START_BUSY_TIMEOUT_MS);
    ValueMap values;
    if (rc == SQLITE_OK) {
        rc = ReadAll(db, values);
    }
    if (rc != SQLITE_OK) {
        error = "cannot read the store " + path + ": " +
                (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_close(db);
    return values;
}

}  // namespace platform
