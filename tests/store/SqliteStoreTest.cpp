// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "StoreFixture.h"
#include "StoreWriterText.h"
#include "platform/Log.h"
#include "platform/SaveTrouble.h"
#include "platform/UtcClock.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::SqlitePreferenceStore;

// Runs the SQLite preference store against real files in a temporary folder: healthy, damaged,
// locked, read-only and not files at all. A test usually prepares the file, opens a store on it
// under a log capture, reads and writes, then opens the path again to see what reached the disk.
// Throughout, a store that cannot save keeps its values in memory, warns once and leaves the
// stored progress unharmed. Locks are held by forked processes, with pipes to say when a lock is
// taken and when to let it go.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> AsideFiles(const StoreFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // A journal set aside along with its store is left out, so each damaged store counts once.
        if (entry.path().filename().string().find(".damaged-") != std::string::npos &&
            entry.path().extension() != ".sqlite3-wal") {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SqliteStore, ValuesSurviveReopeningWithTheirKind) {
    StoreFolder folder;
    std::string path = folder.File("deep/er/store.sqlite3");  // folders are created
    // Used both as a key and as a value. The quote, the SQL, the line break and the euro sign must
    // come back unchanged, which fails if text is pasted into a statement.
    const std::string hostile = "a'); DROP TABLE prefs; --\"\n\xe2\x82\xac";
    {
        platform::SqlitePreferenceStore store(path);
        store.SetInt("COIN", 1234);
        store.SetInt("NEG", -7);
        store.SetString("board", "QUJD");
        store.SetString(hostile, hostile);
        store.SetString("empty", "");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        // The last write decides the kind: COIN goes from integer to text and back, and must end
        // as the integer 99.
        store.SetString("COIN", "replaced by text");
        store.SetInt("COIN", 99);
    }
    // The first store was closed with its block, so everything below is read from the file.
    platform::SqlitePreferenceStore store(path);
    EXPECT_EQ(store.GetInt("COIN"), 99);
    EXPECT_EQ(store.GetString("COIN"), "");  // an integer reads as no text
    EXPECT_EQ(store.GetInt("NEG"), -7);
    EXPECT_EQ(store.GetString("board"), "QUJD");
    EXPECT_EQ(store.GetInt("board"), 0);
    EXPECT_EQ(store.GetString(hostile), hostile);
    // A key of the other kind reads as "" too, so only HasKey shows that the empty text was
    // stored.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    // COIN, NEG, board, the odd key and "empty".
    EXPECT_EQ(store.Values().size(), 5u);
    store.DeleteAll();
    // Read through a second connection, so the deletion must already be in the file and not just
    // in memory.
    EXPECT_TRUE(SqlitePreferenceStore(path).Values().empty());
}

// Not a database, or a database with damaged pages: the file is kept under
// a time-stamped name, a warning names both, and a fresh store works.
TEST(SqliteStore, ADamagedStoreIsSetAsideAndAFreshOneStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"text file", [](const std::string& path) { std::ofstream(path) << "COIN=5\n"; }},
        {"zeros", [](const std::string& path) { std::ofstream(path) << std::string(8192, '\0'); }},
        {"damaged pages",
         [](const std::string& path) {
             {
                 platform::SqlitePreferenceStore store(path);
                 // About 100 KB of text, so the table spreads over many pages and the damage below
                 // lands on used ones.
                 for (int i = 0; i < 200; ++i) {
                     store.SetString(Key("k", i), std::string(500, 'x'));
                 }
             }
             // Folds the journal in, then scribbles over the table's pages.
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             // Left in a journal, sound copies of the pages could hide the damage done to the main
             // file.
             sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
             // Opening for reading as well as writing keeps the contents; for writing alone the
             // file would be emptied.
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             // With pages of 4096 bytes this skips the first one, which holds the file header. The
             // file still looks like a database, and the damage appears only when the table is
             // read.
             file.seekp(4096 + 100);
             file << std::string(3 * 4096, '\x5a');
         }},
    };
    for (const Case& c : cases) {
        StoreFolder folder;
        std::string path = folder.File("store.sqlite3");
        c.damage(path);
        // Taken before the store opens, to prove later that the file was moved without being
        // altered.
        std::string original = ReadAll(path);
        platform::Log::Capture log;
        {
            platform::SqlitePreferenceStore store(path);
            EXPECT_EQ(store.GetInt("COIN"), 0) << c.name;
            store.SetInt("COIN", 5);
        }
        std::vector<std::filesystem::path> aside = AsideFiles(folder);
        ASSERT_EQ(aside.size(), 1u) << c.name;
        // Compared with == so that a failure does not print the whole contents of both files.
        EXPECT_TRUE(ReadAll(aside[0].string()) == original) << c.name << ": the file was changed";
        ASSERT_EQ(log.Count(platform::LogLevel::Warning), 1u) << c.name;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, path + " is damaged")) << c.name;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, aside[0].string())) << c.name;
        // Opened once more under the original name: the fresh store was saved there and is itself
        // sound.
        EXPECT_EQ(SqlitePreferenceStore(path).GetInt("COIN"), 5) << c.name;
    }
}

TEST(SqliteStore, AStoreThatCannotBeWrittenKeepsValuesInMemoryWithOneWarning) {
    StoreFolder folder;
    // A folder that cannot be created: its parent is a file.
    std::ofstream(folder.File("file")) << "x";
    std::string path = folder.File("file/store.sqlite3");
    platform::Log::Capture log;
    platform::SqlitePreferenceStore store(path);
    // Six failing writes, yet just one warning is allowed below.
    for (int i = 0; i < 3; ++i) {
        store.SetInt("COIN", i);
        store.SetString("board", "text");
    }
    EXPECT_EQ(store.GetInt("COIN"), 2);
    EXPECT_EQ(store.GetString("board"), "text");
    EXPECT_FALSE(store.Persisting());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, path));
    // The player is told too, once.
    EXPECT_EQ(store.TakeUntoldTrouble(), platform::SaveTrouble::Kind::OTHER);
    // Another write that cannot be saved must not raise the trouble again once it has been taken.
    store.SetInt("COIN", 5);
    EXPECT_EQ(store.TakeUntoldTrouble(), platform::SaveTrouble::Kind::NONE);
}

// Runs as nobody when the tests run as root, whom permissions do not bind.
TEST(SqliteStore, AReadOnlyStoreFileKeepsValuesInMemoryWithOneWarning) {
    StoreFolder folder;
    std::string path = folder.File("store.sqlite3");
    // The temporary store closes at the end of this statement, leaving 10 in the file.
    SqlitePreferenceStore(path).SetInt("COIN", 10);
    {
        ReadOnlyFolder readOnly(folder.Path());
        // The checks are returned as text, one piece for each that failed, so an empty text means
        // that all held.
        EXPECT_EQ(RunUnprivileged([&] {
                      platform::Log::Capture log;
                      platform::SqlitePreferenceStore store(path);
                      std::string failures = store.GetInt("COIN") == 10 ? "" : "not read; ";
                      store.SetInt("COIN", 11);
                      store.SetInt("COIN", 12);
                      failures += store.GetInt("COIN") == 12 ? "" : "not kept; ";
                      failures += log.Count(platform::LogLevel::Warning) == 1 ? "" : "warnings";
                      return failures;
                  }),
                  "");
    }
    // The changes to 11 and 12 lived in memory only.
    EXPECT_EQ(SqlitePreferenceStore(path).GetInt("COIN"), 10);
}

// Another running copy of the game holds a write transaction: our writes
// wait in memory with a clear message, and go out once it is free.
TEST(SqliteStore, AStoreLockedByAnotherProcessIsNotCorrupted) {
    StoreFolder folder;
    std::string path = folder.File("store.sqlite3");
    SqlitePreferenceStore(path).SetInt("before", 1);

    // One pipe for each direction: the child reports on the first that it holds the lock, and
    // waits on the second until it may let go.
    int locked[2], release[2];
    ASSERT_EQ(pipe(locked), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // BEGIN IMMEDIATE takes the write lock at once, not at the first change. The row it
        // inserts is rolled back later and must not be seen by anyone.
        sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES ('other', 2)",
                     nullptr, nullptr, nullptr);
        char byte = 1;
        (void)!write(locked[1], &byte, 1);
        (void)!read(release[0], &byte, 1);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // Leaves without running the test program's own exit handlers, which the child inherited
        // from the fork.
        _exit(0);
    }
    char byte;
    // Waits for the child's byte; without it the store might open before the lock is taken and the
    // test would prove nothing.
    ASSERT_EQ(read(locked[0], &byte, 1), 1);

    platform::Log::Capture log;
    platform::SqlitePreferenceStore store(path);
    EXPECT_EQ(store.GetInt("before"), 1);  // reading goes on under the lock
    store.SetInt("COIN", 40);
    store.SetInt("COIN", 41);
    EXPECT_EQ(store.GetInt("COIN"), 41);
    EXPECT_FALSE(store.Persisting());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning, "in use by another running copy of the game"));

    ASSERT_EQ(write(release[1], &byte, 1), 1);
    int status = 0;
    // Once the child has ended, its lock is surely gone and the next write can go through.
    waitpid(pid, &status, 0);
    store.SetInt("after", 3);  // flushes what waited
    EXPECT_TRUE(store.Persisting());

    platform::SqlitePreferenceStore reopened(path);
    // The later of the two waiting values is the one that arrives.
    EXPECT_EQ(reopened.GetInt("COIN"), 41);
    EXPECT_EQ(reopened.GetInt("after"), 3);
    EXPECT_FALSE(reopened.HasKey("other"));
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* check = nullptr;
    // SQLite answers with a single row "ok" when it finds the file sound.
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

// A store as the game leaves it on quitting: WAL mode, the journal folded
// back in, no -wal or -shm file beside it.
std::string WriteClosedStore(const StoreFolder& folder) {
    std::string path = folder.File("store.sqlite3");
    {
        SqlitePreferenceStore store(path);
        store.SetInt("default-save/COIN", 1598);
        store.SetString("board", "QUJD");
    }
    EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
    return path;
}

TEST(SqliteStore, AStoreInAReadOnlyFolderShowsItsValuesAndKeepsChangesInMemory) {
    StoreFolder folder;
    std::string path = WriteClosedStore(folder);
    // The whole file is kept for comparison, as even a change that leaves the values alone would
    // count.
    std::string before = ReadAll(path);
    {
        ReadOnlyFolder readOnly(folder.Path());
        std::string report = RunUnprivileged([&] {
            std::string failures;
            platform::Log::Capture log;
            // SQLite normally creates its -shm and -wal files beside a store in WAL mode, which
            // this folder does not allow. The stored values must be readable all the same.
            SqlitePreferenceStore store(path);
            if (store.GetInt("default-save/COIN") != 1598 || store.GetString("board") != "QUJD") {
                failures += "stored values not shown; ";
            }
            store.SetInt("default-save/COIN", 1605);
            store.SetString("board", "new");
            if (store.GetInt("default-save/COIN") != 1605 || store.Persisting()) {
                failures += "changes not kept in memory; ";
            }
            if (log.Count(LogLevel::Warning) != 1 ||
                !log.Contains(LogLevel::Warning, path + " cannot be written")) {
                failures += "not one warning: " + std::to_string(log.Count(LogLevel::Warning));
                for (const auto& line : log.Lines()) {
                    failures += " [" + line.message + "]";
                }
            }
            return failures;
        });
        EXPECT_EQ(report, "");
    }
    EXPECT_TRUE(ReadAll(path) == before) << "the store was changed";
    // Reading must not have left helper files behind either.
    EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

TEST(SqliteStore, TheInspectorReadsAStoreInAReadOnlyFolder) {
    StoreFolder folder;
    std::string path = WriteClosedStore(folder);
    ReadOnlyFolder readOnly(folder.Path());
    EXPECT_EQ(RunUnprivileged([&] {
                  std::string error;
                  auto values = SqlitePreferenceStore::ReadOnly(path, error);
                  if (!values) {
                      // The message itself becomes the failure text, so the comparison below shows
                      // why reading failed.
                      return error;
                  }
                  return std::get<int32_t>(values->at("default-save/COIN")) == 1598
                             ? std::string()
                             : std::string("wrong value");
              }),
              "");
}

// Another program holds the store with an exclusive lock, so that it
// cannot even be read, until told to let go.
class ExclusiveHolder {
  public:
    // Returns once the lock is held. A negative holdMs keeps it until Release; otherwise the child
    // lets go by itself after that many milliseconds.
    explicit ExclusiveHolder(const std::string& path, int holdMs = -1) {
        int locked[2];
        EXPECT_EQ(pipe(locked), 0);
        EXPECT_EQ(pipe(_release), 0);
        _pid = fork();
        if (_pid == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            // In WAL mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking
            // mode, set before the first access to the table, is what shuts them out.
            sqlite3_exec(db,
                         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                         "SELECT count(*) FROM prefs",
                         nullptr, nullptr, nullptr);
            char byte = 1;
            (void)!write(locked[1], &byte, 1);
            if (holdMs >= 0) {
                usleep(static_cast<useconds_t>(holdMs) * 1000);
            } else {
                (void)!read(_release[0], &byte, 1);
            }
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        // Blocks until the child has reported, so no test can open the store too early.
        char byte;
        EXPECT_EQ(read(locked[0], &byte, 1), 1);
        close(locked[0]);
        close(locked[1]);
    }
    // Returns after the child has ended, so the lock is free by then. Clearing the pid makes a
    // second call do nothing, which lets a test release early and the destructor call this again.
    // For a timed holder the byte goes unread and the call waits for the time to run out.
    void Release() {
        if (_pid > 0) {
            char byte = 1;
            (void)!write(_release[1], &byte, 1);
            int status = 0;
            waitpid(_pid, &status, 0);
            _pid = 0;
        }
    }
    ~ExclusiveHolder() {
        Release();
        // The parent keeps this read end open until now, so writing the byte cannot raise SIGPIPE
        // even if the child has already ended.
        close(_release[0]);
        close(_release[1]);
    }
    // A copy would wait for the same child and close the same pipe twice.
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

  private:
    int _release[2] = {-1, -1};
    pid_t _pid = 0;
};

// 1598 coins must not become 5 because the store was held at start and
// free again by the time the game saved.
TEST(SqliteStore, AStoreThatCannotBeReadAtOpenIsNeverWrittenDuringThatRun) {
    StoreFolder folder;
    std::string path = WriteClosedStore(folder);
    {
        ExclusiveHolder holder(path);
        platform::Log::Capture log;
        SqlitePreferenceStore store(path, 200);
        // This 0 means that nothing could be read, not that the store is empty.
        EXPECT_EQ(store.GetInt("default-save/COIN"), 0);
        // Freed before the writes on purpose: from here on the file could be written, and the
        // store has to hold back by its own decision.
        holder.Release();
        // Everything the game's writes, its focus and its quit saves do.
        store.SetInt("default-save/COIN", 5);
        store.SetString("board", "fresh");
        store.DeleteKey("board");
        // If this reached the file, it would wipe progress that was never loaded.
        store.DeleteAll();
        store.SetInt("default-save/COIN", 5);
        EXPECT_EQ(store.GetInt("default-save/COIN"), 5);
        EXPECT_FALSE(store.Persisting());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "progress will not be saved during this run"));
    }
    SqlitePreferenceStore reopened(path);
    // Both values are as WriteClosedStore left them.
    EXPECT_EQ(reopened.GetInt("default-save/COIN"), 1598);
    EXPECT_EQ(reopened.GetString("board"), "QUJD");
}

TEST(SqliteStore, OpeningWaitsForALockThatIsSoonReleased) {
    StoreFolder folder;
    std::string path = WriteClosedStore(folder);
    // Lets go by itself after 1.5 seconds, while the store below is already trying to open.
    ExclusiveHolder holder(path, 1500);
    platform::Log::Capture log;
    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.GetInt("default-save/COIN"), 1598);
    store.SetInt("default-save/COIN", 1600);
    EXPECT_TRUE(store.Persisting());
    // A lock that passes in time is no trouble, so nothing is said about it.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

// Links that loop, FIFOs and folders where the store or its journal should
// be: refused with a message, never an exception and never a wait for a
// writer that does not come. The game goes on with its progress in memory.
TEST(SqliteStore, AStoreOrJournalThatIsNoRegularFileIsRefusedWithoutBlocking) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"a looping link",
         [](const std::string& p) { ASSERT_EQ(symlink(p.c_str(), p.c_str()), 0); }},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a damaged store whose journal is a looping link",
         [](const std::string& p) {
             // The text alone would make this a damaged store to be set aside and replaced. With a
             // journal that cannot be opened it must be refused instead, as the Frozen check below
             // demands.
             std::ofstream(p) << "COIN=5\n";
             ASSERT_EQ(symlink((p + "-wal").c_str(), (p + "-wal").c_str()), 0);
         }},
        {"a store whose journal is a FIFO",
         [](const std::string& p) {
             SqlitePreferenceStore(p).SetInt("COIN", 5);
             ASSERT_EQ(mkfifo((p + "-wal").c_str(), 0600), 0);
         }},
    };
    alarm(60);  // a blocked open ends the test instead of hanging it
    for (const Case& c : cases) {
        StoreFolder folder;
        const std::string path = folder.File("store.sqlite3");
        c.make(path);
        std::string error;
        // The read-only way in is tried first and must refuse the same paths as the full store.
        EXPECT_FALSE(SqlitePreferenceStore::ReadOnly(path, error)) << c.name;
        EXPECT_NE(error.find("is not a regular file"), std::string::npos)
            << c.name << ": " << error;
        platform::Log::Capture log;
        SqlitePreferenceStore store(path);
        EXPECT_TRUE(store.Frozen()) << c.name;
        // Writing to a frozen store is allowed; the value stays in memory and adds no second
        // warning.
        store.SetInt("COIN", 7);
        EXPECT_EQ(store.GetInt("COIN"), 7) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a regular file")) << c.name;
    }
    // Cancelled, or the signal would end whichever test is running when the minute is over.
    alarm(0);
}

// What another program, a damaged file or a hostile hand may leave in the
// table: each value the game cannot use is kept (a short one under a key of
// its own, as text; a long one in a file beside the store) and the others
// load. An integral REAL is the integer it says.
TEST(SqliteStore, ValuesTheGameCannotUseAreKeptAsideAndTheOthersLoad) {
    StoreFolder folder;
    const std::string path = folder.File("store.sqlite3");
    SqlitePreferenceStore(path).SetString("board", "QUJD");
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // 1099511627776 is 2 to the power of 40, too wide for int32_t. The zero blob of 4718592
        // bytes gives two hex digits per byte, so "big" is 9437184 characters long.
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO prefs VALUES ('COIN', 4321.0), ('half', 4321.5), "
                               "('wide', 1099511627776), ('bytes', x'00ff'), ('none', NULL), "
                               "('big', replace(hex(zeroblob(4718592)), '0', 'x'))",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // A fixed clock makes the time in the kept names predictable.
    platform::UtcClock::Manual clock(int64_t{1'800'000'000});  // 2027-01-15 08:00:00 UTC
    const std::string stamp = "/20270115-080000";
    // The second start reads what the first one left. It must find the same values and have
    // nothing more to set aside.
    for (int start = 0; start < 2; ++start) {
        platform::Log::Capture log;
        SqlitePreferenceStore store(path);
        EXPECT_EQ(store.GetInt("COIN"), 4321);
        EXPECT_EQ(store.GetString("board"), "QUJD");
        for (const char* gone : {"half", "wide", "bytes", "none", "big"}) {
            EXPECT_FALSE(store.HasKey(gone)) << gone;
        }
        EXPECT_EQ(store.GetString("aside/half" + stamp), "4321.5");
        EXPECT_EQ(store.GetString("aside/wide" + stamp), "1099511627776");
        EXPECT_EQ(store.GetString("aside/bytes" + stamp), "00FF");
        // A NULL has no text to compare, so only the presence of its key is checked.
        EXPECT_TRUE(store.HasKey("aside/none" + stamp));
        // COIN, board and the four short values kept aside; "big" is in a file and not in the
        // table.
        EXPECT_EQ(store.Values().size(), 6u);
        // Said once, at the start that kept them.
        EXPECT_EQ(log.Count(LogLevel::Warning), start == 0 ? 5u : 0u);
    }
    const std::string big = ReadAll(path + ".aside-big-20270115-080000");
    // 9 times 2 to the power of 20 is 9437184, the full length: nothing was cut off.
    EXPECT_EQ(big.size(), size_t{9} << 20);
    EXPECT_EQ(big.find_first_not_of('x'), std::string::npos);
}

// Ten minutes of play: the grid in progress (some 25 KB of record with its
// history) written every second. The journal beside the store must stay
// small, or it fills a nearly full disk by itself.
TEST(SqliteStore, TheJournalStaysSmallThroughTenMinutesOfPlay) {
    StoreFolder folder;
    const std::string path = folder.File("store.sqlite3");
    // Stays open through the whole loop, because closing folds the journal back and would hide its
    // growth.
    SqlitePreferenceStore store(path);
    std::string board(25000, 'A');
    uintmax_t largest = 0;
    for (int second = 0; second < 600; ++second) {
        // Changes one character at a new place each second, to a letter from B to U. It always
        // differs from the A it replaces, so no write can be skipped as unchanged.
        board[static_cast<size_t>(second) % board.size()] = static_cast<char>('B' + second % 20);
        store.SetString("board", board);
        store.SetInt("default-save/COIN", second);
        std::error_code none;
        // Looked at after every round, since the journal may shrink again between its peaks.
        largest = std::max(largest, std::filesystem::file_size(path + "-wal", none));
    }
    EXPECT_TRUE(store.Persisting());
    // Some 15 MB of board text pass through in all, against a limit of 256 KB.
    EXPECT_LE(largest, uintmax_t{256} << 10) << "the journal reached " << largest << " bytes";
    EXPECT_EQ(SqlitePreferenceStore(path).GetString("board"), board);
}

TEST(SqliteStore, ReadOnlyAccessReadsWithoutCreatingAStore) {
    StoreFolder folder;
    std::string error;
    EXPECT_FALSE(platform::SqlitePreferenceStore::ReadOnly(folder.File("none.sqlite3"), error));
    EXPECT_NE(error.find("no store at"), std::string::npos);
    // SQLite creates a missing file when opened in its usual way, so this has to be checked apart
    // from the error.
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.sqlite3")));
    SqlitePreferenceStore(folder.File("s.sqlite3")).SetString("board", "x");
    auto values = platform::SqlitePreferenceStore::ReadOnly(folder.File("s.sqlite3"), error);
    ASSERT_TRUE(values);
    EXPECT_EQ(std::get<std::string>(values->at("board")), "x");
}

}  // namespace

namespace {

// Whether anything was committed to the file since the last look, as
// another connection sees it.
class CommitWatch {
  public:
    // Takes the first version at once, so commits made before this point are not counted.
    explicit CommitWatch(const std::string& path) {
        sqlite3_open(path.c_str(), &_db);
        _version = Version();
    }
    ~CommitWatch() { sqlite3_close(_db); }
    CommitWatch(const CommitWatch&) = delete;
    CommitWatch& operator=(const CommitWatch&) = delete;

    // Moves the mark forward, so each call reports only on the time since the one before.
    bool Committed() {
        const int64_t now = Version();
        const bool changed = now != _version;
        _version = now;
        return changed;
    }

  private:
    // SQLite changes this number when another connection commits, not for the connection's own
    // commits. Numbers from different connections cannot be compared, so the watch keeps one
    // connection open for its whole life. A failed query gives -1.
    int64_t Version() {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(_db, "PRAGMA data_version", -1, &stmt, nullptr);
        int64_t version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return version;
    }

    sqlite3* _db = nullptr;
    int64_t _version = 0;
};

}  // namespace

// A save writes every record again; only those that changed may reach the
// disk, also after a restart that read them back.
TEST(SqliteStore, WritingWhatTheStoreHoldsCommitsNothing) {
    StoreFolder folder;
    const std::string path = folder.File("store.sqlite3");
    {
        SqlitePreferenceStore store(path);
        store.SetInt("COIN", 900);
        store.SetString("board", "QUJD");
    }
    // A new store, so the values it compares against come from the file and not from earlier
    // writes in memory.
    SqlitePreferenceStore store(path);
    // Created after the store is open, so anything that opening writes is not taken for a commit
    // under test.
    CommitWatch watch(path);
    store.SetInt("COIN", 900);
    store.SetString("board", "QUJD");
    {
        // The same writes inside a transaction. Its block ends before the check, so a commit made
        // on closing it would be seen.
        platform::PreferenceStore::Use use(store);
        platform::PreferenceStore::Transaction transaction;
        store.SetInt("COIN", 900);
        store.SetString("board", "QUJD");
    }
    EXPECT_FALSE(watch.Committed());
    // The other kind of value under the same key is a change.
    store.SetString("COIN", "900");
    EXPECT_TRUE(watch.Committed());
    // Same kind but another value, which must be written as well.
    store.SetInt("COIN", 800);
    EXPECT_TRUE(watch.Committed());
    // Removing a key that is not there changes nothing and must not reach the disk.
    store.DeleteKey("missing");
    EXPECT_FALSE(watch.Committed());
    EXPECT_EQ(SqlitePreferenceStore(path).GetInt("COIN"), 800);
}
