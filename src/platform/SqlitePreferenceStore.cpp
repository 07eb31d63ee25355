#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"

namespace platform {

namespace {

// Long enough to ride out a checkpoint of another connection, short enough
// that a frame never stalls noticeably when another copy holds the store.
constexpr int BUSY_TIMEOUT_MS = 250;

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

// Reads every row; answers the SQLite result code.
int ReadAll(sqlite3* db, ValueMap& values) {
    Statement select(db, "SELECT key, value FROM prefs");
    if (select.Prepared() != SQLITE_OK) {
        return select.Prepared();
    }
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0));
        if (key == nullptr) {
            continue;
        }
        switch (sqlite3_column_type(select.Get(), 1)) {
            case SQLITE_INTEGER:
                values.insert_or_assign(key,
                                        static_cast<int32_t>(sqlite3_column_int(select.Get(), 1)));
                break;
            case SQLITE_TEXT: {
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 1));
                int size = sqlite3_column_bytes(select.Get(), 1);
                values.insert_or_assign(key, std::string(text, static_cast<size_t>(size)));
                break;
            }
            default:
                break;  // nothing this game writes
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : _path(std::move(path)) {
    if (!Open()) {
        return;
    }
    if (LoadAll()) {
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
        sqlite3_close(_db);
        _db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    return true;
}

// False when the file is damaged. Any other trouble (read-only, locked)
// leaves the store open and its values in memory.
bool SqlitePreferenceStore::LoadAll() {
    // Checked before anything writes to the file, so that a damaged file is
    // set aside exactly as it was found.
    bool intact = false;
    {
        Statement check(_db, "PRAGMA quick_check");
        if (IsDamage(check.Prepared())) {
            return false;
        }
        if (check.Prepared() == SQLITE_OK) {
            int step = sqlite3_step(check.Get());
            if (IsDamage(step)) {
                return false;
            }
            intact = step != SQLITE_ROW || std::string_view(reinterpret_cast<const char*>(
                                               sqlite3_column_text(check.Get(), 0))) == "ok";
        } else {
            intact = true;  // locked or unreadable: not known to be damaged
        }
    }
    if (!intact) {
        return false;
    }
    int rc = Exec(_db, "PRAGMA journal_mode=WAL");
    if (IsDamage(rc)) {
        return false;
    }
    Exec(_db, "PRAGMA synchronous=FULL");
    rc = Exec(_db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
    if (IsDamage(rc)) {
        return false;
    }
    ValueMap values;
    rc = ReadAll(_db, values);
    if (IsDamage(rc)) {
        return false;
    }
    if (rc != SQLITE_OK) {
        Warn("cannot read the store " + _path + ": " + sqlite3_errmsg(_db));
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
    for (int n = 2; std::filesystem::exists(aside); ++n) {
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
        if (std::filesystem::exists(_path + suffix)) {
            std::filesystem::rename(_path + suffix, aside + suffix, ignored);
        }
    }
    Log::Warning("Preference store " + _path + " is damaged; kept it as " + aside +
                 " and started a fresh store");
}

std::string SqlitePreferenceStore::GetString(std::string_view key) const {
    return _memory.GetString(key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    _memory.SetString(key, value);
    _pending[std::string(key)].emplace(std::in_place_type<std::string>, value);
    Flush();
}

int32_t SqlitePreferenceStore::GetInt(std::string_view key) const {
    return _memory.GetInt(key);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int32_t value) {
    _memory.SetInt(key, value);
    _pending[std::string(key)].emplace(std::in_place_type<int32_t>, value);
    Flush();
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return _memory.HasKey(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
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

// Writes everything pending in one transaction: all of it or nothing.
void SqlitePreferenceStore::Flush() {
    if (_db == nullptr) {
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
        int primary = rc & 0xff;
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
    if (!std::filesystem::exists(path)) {
        error = "no store at " + path;
        return std::nullopt;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    ValueMap values;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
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
