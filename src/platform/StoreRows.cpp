// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/StoreRows.h"

#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "platform/KeptAside.h"
#include "platform/Log.h"

namespace platform {

namespace {

// The text or blob of one cell, when it is at most `limit` bytes; read
// through the blob interface, which knows the size before reading.
enum class Cell { READ, TOO_LONG, FAILED };

// The blob is opened read-only (flag 0). SQLite opens only text and blob cells this way, so a
// number or null gives FAILED. `out` holds the cell only after READ; TOO_LONG leaves it untouched.
Cell ReadCell(sqlite3* db, const char* column, int64_t rowid, size_t limit, std::string& out) {
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db, "main", "prefs", column, rowid, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return Cell::FAILED;
    }
    const int size = sqlite3_blob_bytes(blob);
    Cell result = Cell::READ;
    if (size < 0 || static_cast<size_t>(size) > limit) {
        result = Cell::TOO_LONG;
    } else {
        out.resize(static_cast<size_t>(size));
        if (size > 0 && sqlite3_blob_read(blob, out.data(), size, 0) != SQLITE_OK) {
            result = Cell::FAILED;
        }
    }
    sqlite3_blob_close(blob);
    return result;
}

// 3.0 passes and 3.5 does not. NaN fails the first test, being unequal to itself, and an infinity
// fails the range, so the cast in Read is defined for whatever passes.
bool IsInt32(double value) {
    return std::floor(value) == value && value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

// A file name part from a key: letters, digits, '-' and '_' only.
std::string FileNamePart(const std::string& key) {
    // Works on the first 64 bytes, not characters: "a.b/c" gives "a_b_c", and each byte of a UTF-8
    // letter beyond ASCII gives its own '_'.
    std::string part;
    for (char c : key.substr(0, 64)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        part += plain ? c : '_';
    }
    return part.empty() ? "key" : part;
}

// Copies a long value to `file` in pieces; false when any piece fails.
bool CopyToFile(sqlite3* db, int64_t rowid, const std::string& file) {
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db, "main", "prefs", "value", rowid, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const int size = sqlite3_blob_bytes(blob);
    // One piece of 1 MiB bounds the memory used whatever the value's size: 2,500,000 bytes go out
    // as 1,048,576 twice and then 402,848. An empty value skips the loop and leaves an empty file.
    std::string piece(size_t{1} << 20, '\0');
    bool ok = static_cast<bool>(out);
    for (int at = 0; ok && at < size;) {
        const int n = std::min(size - at, static_cast<int>(piece.size()));
        ok = sqlite3_blob_read(blob, piece.data(), n, at) == SQLITE_OK &&
             static_cast<bool>(out.write(piece.data(), n));
        at += n;
    }
    sqlite3_blob_close(blob);
    // Closing flushes what the stream still buffers, so the stream is tested once more afterwards.
    // KeepAside deletes the row on a true answer, which must therefore include that last write.
    out.close();
    return ok && static_cast<bool>(out);
}

}  // namespace

// Sorts each row into `values` or `unusable` and changes nothing in the database; KeepAside deals
// with the second list later. On an error code, the rows sorted before it are still in both.
int StoreRows::Read(sqlite3* db, ValueMap& values, std::vector<Unusable>& unusable) {
    // typeof() tells the kind of a cell without reading its content.
    sqlite3_stmt* select = nullptr;
    // The CASE gives null for text and blobs, so stepping does not fetch a long value; ReadCell
    // gets it later, under a limit.
    int rc = sqlite3_prepare_v2(db,
                                "SELECT rowid, typeof(key), typeof(value), "
                                "CASE WHEN typeof(value) IN ('integer', 'real') THEN value END "
                                "FROM prefs",
                                -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(select);
        return rc;
    }
    size_t total = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const int64_t rowid = sqlite3_column_int64(select, 0);
        // Both type names point into memory SQLite owns until the next step, so they serve for
        // this row only.
        const std::string_view keyType =
            reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        const std::string_view type = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        Unusable row{rowid, "", "", false};
        std::string key;
        // The row's key stays empty here, so KeepAside names it by its rowid. Setting tooLong
        // sends it to a file of its own instead of a renamed row.
        if (keyType != "text" || ReadCell(db, "key", rowid, MAX_KEY_BYTES, key) != Cell::READ) {
            row.why = "a key that is no short text";
            row.tooLong = true;
            unusable.push_back(row);
            continue;
        }
        row.key = key;
        if (type == "integer" || type == "real") {
            // Reading the value column of a number costs nothing.
            const sqlite3_int64 whole = sqlite3_column_int64(select, 3);
            const double number = sqlite3_column_double(select, 3);
            // The declared type picks which of the two readings counts. Integer 2147483647 is kept
            // and 2147483648 is not; real 7.0 is stored as 7, and 7.5 is unusable.
            if (type == "integer" && whole >= std::numeric_limits<int32_t>::min() &&
                whole <= std::numeric_limits<int32_t>::max()) {
                values.insert_or_assign(key, static_cast<int32_t>(whole));
            } else if (type == "real" && IsInt32(number)) {
                values.insert_or_assign(key, static_cast<int32_t>(number));
            } else {
                row.why = "a number out of the range of the game's integers";
                unusable.push_back(row);
            }
            continue;
        }
        if (type != "text") {
            row.why = "a value of SQL type " + std::string(type);
            unusable.push_back(row);
            continue;
        }
        std::string text;
        const Cell cell = ReadCell(db, "value", rowid, MAX_VALUE_BYTES, text);
        // Only accepted texts add to the total, so one that does not fit does not end the loading:
        // with 10 bytes left, a text of 12 is refused and a later one of 8 still goes in.
        if (cell == Cell::READ && total + text.size() <= MAX_TOTAL_BYTES) {
            total += text.size();
            values.insert_or_assign(key, std::move(text));
        } else {
            row.why = cell == Cell::FAILED ? "a value that cannot be read" : "a value too long";
            // A value refused for the total counts as too long as well, and is copied to a file;
            // one that failed to read takes the renaming path.
            row.tooLong = cell != Cell::FAILED;
            unusable.push_back(row);
        }
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs on the list Read filled, finding rows again by rowid, and changes the table. A row that
// cannot be moved stays in place, and the warning says so.
void StoreRows::KeepAside(sqlite3* db, const std::string& storePath,
                          const std::vector<Unusable>& unusable) {
    for (const Unusable& row : unusable) {
        if (KeptAside::IsAside(row.key)) {
            continue;  // kept already; not loaded, not kept again
        }
        const std::string name = row.key.empty() ? "row " + std::to_string(row.rowid) : row.key;
        if (row.tooLong) {
            const std::string file =
                storePath + ".aside-" + FileNamePart(row.key) + "-" + KeptAside::TimeStamp();
            sqlite3_stmt* remove = nullptr;
            sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE rowid = ?1", -1, &remove, nullptr);
            sqlite3_bind_int64(remove, 1, row.rowid);
            // The order matters: the delete is stepped only once the copy is complete, so a failed
            // copy leaves the row in the table.
            const bool kept =
                CopyToFile(db, row.rowid, file) && sqlite3_step(remove) == SQLITE_DONE;
            sqlite3_finalize(remove);
            std::string message = "Preference store: " + name + " holds " + row.why;
            message += kept ? "; not read, and kept in "
                            : "; not read, and left where it is (it "
                              "cannot be copied to ";
            message += file;
            message += kept ? "" : ")";
            Log::Warning(message);
            continue;
        }
        // The value as text: what a person can read, and put back.
        const std::string aside = KeptAside::KeyFor(row.key);
        sqlite3_stmt* rename = nullptr;
        // The row stays in the table under the new key, its value now text: blob x'0AFF' becomes
        // '0AFF', null becomes '', and 3000000000 becomes '3000000000'.
        sqlite3_prepare_v2(db,
                           "UPDATE prefs SET key = ?2, value = CASE typeof(value) "
                           "WHEN 'blob' THEN hex(value) WHEN 'null' THEN '' "
                           "ELSE CAST(value AS TEXT) END WHERE rowid = ?1",
                           -1, &rename, nullptr);
        sqlite3_bind_int64(rename, 1, row.rowid);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key's bytes.
        sqlite3_bind_text(rename, 2, aside.data(), static_cast<int>(aside.size()),
                          SQLITE_TRANSIENT);
        const bool kept = sqlite3_step(rename) == SQLITE_DONE;
        sqlite3_finalize(rename);
        Log::Warning("Preference store: " + name + " holds " + row.why + "; not read" +
                     (kept ? ", and kept as " + aside : ", and left where it is"));
    }
}

}  // namespace platform
