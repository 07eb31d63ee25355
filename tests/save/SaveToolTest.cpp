// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "platform/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "save/Base64.h"
#include "save/Flags.h"
#include "save/Save.h"
#include "state/StateManager.h"
#include "toppings/Toppings.h"

namespace {

using StoreValues = std::map<std::string, platform::MemoryPreferenceStore::Value, std::less<>>;

struct ToolRun {
    // Stays -1 when the command did not end by itself, for instance when a signal stopped it, so
    // it equals no expected exit status.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the inspector with the arguments and `input` on standard input.
// `as` goes in front of the command: another user to run it as.
ToolRun Tool(const std::string& arguments, const std::string& input = "",
             const std::string& as = "") {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char folder[] = "/tmp/sp-save-tool-XXXXXX";
    std::string dir = mkdtemp(folder);
    // The stream is a temporary that is closed at the end of this statement, so the input is
    // completely on disk before the command opens it.
    std::ofstream(dir + "/in") << input;
    // The shell splits the arguments at spaces, so a path must not contain any. The shell itself
    // opens the three redirected files before it starts the command, so they work even when `as`
    // switches to a user who may not enter this folder.
    std::string command =
        as + SAVE_TOOL + " " + arguments + " < " + dir + "/in > " + dir + "/out 2> " + dir + "/err";
    ToolRun run;
    int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, which has to be taken out of it with
    // the macros.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    auto read = [](const std::string& path) {
        // A file that cannot be opened reads as an empty string, so a test sees missing output and
        // not an exception.
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    run.out = read(dir + "/out");
    run.err = read(dir + "/err");
    // Both outputs are in memory by now, so the folder can go.
    std::filesystem::remove_all(dir);
    return run;
}

class SaveToolTest : public ::testing::Test {
  protected:
    SaveToolTest() {
        char folder[] = "/tmp/sp-save-XXXXXX";
        // Each test gets a folder of its own, so stores do not leak from one test into the next.
        _dir = mkdtemp(folder);
        _path = _dir + "/preferences.sqlite3";
    }
    // Removing the files needs a writable folder, which is why tests that change its mode set it
    // back to 0700 before they end.
    ~SaveToolTest() override { std::filesystem::remove_all(_dir); }

    // A store as the game leaves it: a Medium grid in progress with marks,
    // best times of two modes, coins and a flag.
    void WriteGameStore() {
        // The mode table has to be filled first, as the result of GetMode is dereferenced further
        // down.
        Modes::Initialize();
        Toppings catalogue;
        catalogue.Initialize();
        // Declared before `use` and the manager, so it is destroyed after them. The store is
        // closed when this function returns, and the tool then opens a file no one else holds.
        platform::SqlitePreferenceStore store(_path);
        platform::PreferenceStore::Use use(store);
        Save save("default-save");
        StateManager manager;
        manager.Load(save);
        Board clues(9, 9);
        // Coordinates are column, then row. The record keeps the columns as its outer list, so the
        // 5 here and the 7 set at (1,0) open the first and second inner lists of the dump.
        clues(0, 0) = 5;
        clues(4, 4) = 9;
        clues(8, 1) = 3;
        auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM), clues);
        game->Set(1, 0, 7);
        // 4 goes in before 1 on purpose: the dump is expected to show [4, 1], the order of adding,
        // not a sorted list.
        game->AddPencil(2, 0, 4);
        game->AddPencil(2, 0, 1);
        game->SetDuration(754);
        manager.board->SaveCurrentBoard(Modes::SUDOKU_9x9_MEDIUM, game);
        // The slower time is submitted first, and the record is expected as [250, 300], so the
        // list is kept in ascending order.
        manager.highscore->SubmitHighscore(4, 300);
        manager.highscore->SubmitHighscore(4, 250);
        manager.highscore->SubmitHighscore(3, 185);
        manager.SetInt(Flags::COIN, 1250);
        manager.SetFlag(Flags::TUTORIAL_1);
        bool needMoreCoins = false;
        // With 1250 coins the purchase is refused, so the dump must still show 1250 and an empty
        // list of owned toppings.
        manager.topping->BuyWithCoin(1, needMoreCoins);  // bacon for 7500: too dear
        // Writes the state gathered above to the store; the tests read it back through the tool, a
        // separate process.
        manager.Save();
    }

    std::string _dir;
    std::string _path;
};

TEST_F(SaveToolTest, DumpShowsEveryKeyAndTheRecordsAsJson) {
    WriteGameStore();
    ToolRun run = Tool("dump --store " + _path);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* expected : {
             "default-save/COIN = 1250\n",
             "default-save/TUTORIAL_1 = 1\n",
             "board = {\n  \"boards\": {\n    \"4\": {\n",
             "\"_board\": [\n        [5, 0, 0, 0, 0, 0, 0, 0, 0],\n        [7, 0,",
             "\"_pencil\": [\n        [[], [], [], [], [], [], [], [], []],",
             "[[4, 1], [], [], [], [], [], [], [], []]",
             "\"_modeId\": 4,\n      \"_duration\": 754\n",
             "\"4\": {\n      \"modeId\": 4,\n      \"highscores\": [250, 300]\n",
             "\"highscores\": [185]",
             "topping = {\n  \"equippedToppings\": [30, 23, 2, 3, 21, 20, 19, 18, 16],\n"
             "  \"ownedToppings\": []\n}\n",
         }) {
        // Each piece is searched for on its own, so the order of the keys in the dump is left
        // open.
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    }
}

TEST_F(SaveToolTest, DumpNeverWritesTheStore) {
    WriteGameStore();
    // Time and size are taken once the game's store is closed, so a later difference can come from
    // the dump alone.
    auto before = std::filesystem::last_write_time(_path);
    auto size = std::filesystem::file_size(_path);
    EXPECT_EQ(Tool("dump --store " + _path).status, 0);
    EXPECT_EQ(std::filesystem::last_write_time(_path), before);
    EXPECT_EQ(std::filesystem::file_size(_path), size);
}

TEST_F(SaveToolTest, AnUnreadableRecordIsAnErrorAndTheRestIsStillShown) {
    {
        // The inner block closes the store before the tool runs on it.
        platform::SqlitePreferenceStore store(_path);
        // This text passes as Base64, but the stream inside ends too early. The next one fails a
        // step sooner: its 10 characters are not a multiple of four.
        store.SetString("board", "AAEAAAD/////AQAAAAAAAAAM");
        store.SetString("highscore", "not base64");
        store.SetInt("default-save/COIN", 3);
        // A string under a key that is not a record is shown as quoted text with its quotes
        // escaped, and is not decoded.
        store.SetString("note", "a \"quoted\" text");
    }
    ToolRun run = Tool("dump --store " + _path);
    // One bad record is enough for status 2, even though the other keys are printed. The reason
    // appears in the dump beside the key and again on standard error.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("board = (unreadable record: truncated stream"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("highscore = (unreadable record: invalid Base64 length 10"),
              std::string::npos);
    EXPECT_NE(run.out.find("default-save/COIN = 3\n"), std::string::npos);
    EXPECT_NE(run.out.find("note = \"a \\\"quoted\\\" text\"\n"), std::string::npos);
    EXPECT_NE(run.err.find("sudoku-pizzeria-save: board: truncated stream"), std::string::npos);
}

TEST_F(SaveToolTest, DecodeReadsOneRecordFromStandardInput) {
    WriteGameStore();
    // The temporary store is closed at the end of this statement, before the tool is started.
    std::string record = platform::SqlitePreferenceStore(_path).GetString("highscore");
    // The added line break is what a shell pipe would usually bring along; it must not count as
    // part of the Base64 text.
    ToolRun run = Tool("decode", record + "\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole output is compared. Mode 3 comes before mode 4 although its time was submitted
    // last.
    EXPECT_EQ(run.out,
              "{\n  \"modeHighscore\": {\n    \"3\": {\n      \"modeId\": 3,\n"
              "      \"highscores\": [185]\n    },\n    \"4\": {\n      \"modeId\": 4,\n"
              "      \"highscores\": [250, 300]\n    }\n  }\n}\n");
    // Five characters cannot be whole Base64 groups of four, so the record is refused by its
    // length and nothing reaches standard output.
    ToolRun bad = Tool("decode", "Zm9v!");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("invalid Base64 length 5"), std::string::npos) << bad.err;
}

// A read-only home or a backup mounted read-only: the store was closed by
// the game, so no -shm file lies beside it, and none can be made.
TEST_F(SaveToolTest, DumpShowsAStoreInAFolderThePlayerCannotWrite) {
    WriteGameStore();
    // The test rests on this: with a -shm file left over, the tool would not have to manage
    // without one.
    ASSERT_FALSE(std::filesystem::exists(_path + "-shm"));
    chmod(_path.c_str(), 0444);
    // Mode 0555 stops new files from being made but still lets other users enter and read, which
    // the run as nobody needs.
    chmod(_dir.c_str(), 0555);
    // Root is not bound by permissions: the tool runs as nobody then.
    std::string as = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    ToolRun run = Tool("dump --store " + _path, "", as);
    // Set back before the checks, as the destructor could not empty a read-only folder.
    chmod(_dir.c_str(), 0700);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("default-save/COIN = 1250\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"highscores\": [250, 300]"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(_path + "-shm"));
}

TEST_F(SaveToolTest, DecodeSharesAClassAmongItsObjectsAndLimitsItsInput) {
    // One class with a name of 100,000 characters, then 20,000 objects of
    // it by id: each object once held its own copy of the name.
    std::vector<uint8_t> bytes = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    auto int32 = [&](int32_t v) {
        // Lowest byte first: 2 becomes 2, 0, 0, 0. The cast to unsigned keeps the shift well
        // defined for negative numbers.
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
        }
    };
    bytes.insert(bytes.end(), {12, 2, 0, 0, 0, 1, 'L', 5});
    int32(1);
    // Seven bits a byte, lowest first, the high bit meaning that more follow: 32 + 13 * 128 + 6 *
    // 16384 = 100,000.
    bytes.insert(bytes.end(), {0xa0, 0x8d, 0x06});  // 100,000 as a 7-bit length
    bytes.insert(bytes.end(), 100000, 'N');
    int32(0);
    int32(2);
    // Id 1 belongs to the class, so the objects take 2 to 20001. Each one is nine bytes: a tag,
    // its own id and the id of the class.
    for (int32_t id = 2; id < 20002; ++id) {
        bytes.push_back(1);
        int32(id);
        int32(1);
    }
    bytes.push_back(11);
    // The stream is about 280 KB, or 373,388 characters of Base64, well below the input limit. A
    // copy of the name for each object would take 20,000 * 100,000 bytes, about 2 GB.
    ToolRun run = Tool("decode", Base64::Encode(bytes));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{}\n");

    // Four characters over 4 MiB keep the length a multiple of four, so it is the size that gets
    // refused and not the Base64 length.
    ToolRun huge = Tool("decode", std::string((size_t{4} << 20) + 4, 'A'));
    EXPECT_EQ(huge.status, 2);
    EXPECT_NE(huge.err.find("standard input holds more than 4 MiB"), std::string::npos) << huge.err;
}

TEST_F(SaveToolTest, UsageErrorsAndAMissingStoreEndWithStatusTwo) {
    struct Case {
        std::string arguments;
        int status;
        const char* output;
    };
    const Case cases[] = {
        {"--help", 0, "Usage: sudoku-pizzeria-save dump [--store PATH]"},
        {"--version", 0, "sudoku-pizzeria-save " SP_VERSION "\n"},
        {"", 2, "Usage:"},
        {"frobnicate", 2, "Usage:"},
        {"dump --store", 2, "option '--store' needs a file path"},
        {"dump --store " + _dir + "/none.sqlite3", 2, "no store at"},
    };
    for (const Case& c : cases) {
        ToolRun run = Tool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        // Both streams are joined, so a case checks the text without saying which stream carries
        // it.
        EXPECT_NE((run.out + run.err).find(c.output), std::string::npos)
            << c.arguments << ": " << run.out << run.err;
    }
    // Opening a path that does not exist must not leave a new empty store behind.
    EXPECT_FALSE(std::filesystem::exists(_dir + "/none.sqlite3"));
}

TEST_F(SaveToolTest, TheEnvironmentVariableNamesTheStore) {
    WriteGameStore();
    // The tool inherits the variable from this process. It is removed right after the run so that
    // later tests do not pick it up.
    setenv("SUDOKU_PIZZERIA_STORE", _path.c_str(), 1);
    ToolRun named = Tool("dump");
    unsetenv("SUDOKU_PIZZERIA_STORE");
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_NE(named.out.find("# store " + _path), std::string::npos);
}

// --- backup and transfer

StoreValues ReadStore(const std::string& path) {
    std::string error;
    auto values = platform::SqlitePreferenceStore::ReadOnly(path, error);
    EXPECT_TRUE(values.has_value()) << error;
    // A failed read is already recorded by the check above; the empty map lets the calling test go
    // on to its own comparison.
    return values ? *values : StoreValues{};
}

TEST_F(SaveToolTest, ExportThenImportIntoAnotherStoreGivesTheSameKeysAndValues) {
    WriteGameStore();
    {
        platform::SqlitePreferenceStore store(_path);
        // Texts that need escaping, and the extremes of an integer.
        store.SetString("note", "a \"quoted\"\ttext \\ with \xc3\xa9 and \x01");
        // Both ends of the 32-bit range must survive the way through decimal text and back.
        store.SetInt("default-save/LOW", INT32_MIN);
        store.SetInt("default-save/HIGH", INT32_MAX);
    }
    ToolRun exported = Tool("export --store " + _path);
    ASSERT_EQ(exported.status, 0) << exported.err;
    // rfind with position 0 can match at the very start alone, so a result of 0 means that the
    // document begins with this text.
    EXPECT_EQ(exported.out.rfind("{\n  \"format\": \"sudoku-pizzeria-store\",\n  \"version\": 1,\n"
                                 "  \"keys\": {\n    \"board\": \"AAEAAAD/////",
                                 0),
              0u)
        << exported.out;
    EXPECT_NE(exported.out.find("\"default-save/COIN\": 1250,\n"), std::string::npos);

    // The other machine's store already holds progress of its own: the
    // import replaces all of it.
    const std::string other = _dir + "/other.sqlite3";
    {
        platform::SqlitePreferenceStore store(other);
        store.SetInt("default-save/COIN", 7);
        store.SetString("stale", "gone after the import");
    }
    ToolRun imported = Tool("import --store " + other, exported.out);
    ASSERT_EQ(imported.status, 0) << imported.err;
    // Equal maps mean the same keys, types and values, so this also proves that "stale" is gone
    // and the 7 coins were replaced.
    EXPECT_EQ(ReadStore(other), ReadStore(_path));
}

TEST_F(SaveToolTest, ImportRefusesAFaultyDocumentAndLeavesTheStoreAsItWas) {
    WriteGameStore();
    const std::string good = Tool("export --store " + _path).out;
    const StoreValues before = ReadStore(_path);
    // Changes the first match in a copy of the good document. If the text is not found, the check
    // fails, so a case cannot quietly test an undamaged document.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string name;
        std::string document;
        const char* error;
    };
    // Each document differs from the good one in one respect. For example, 4294967296 is 2^32,
    // which cut to 32 bits would become 0, so it has to be refused and not shortened.
    const Case cases[] = {
        // The last record is damaged: nothing before it may have been written.
        {"damaged record", replace("\"topping\": \"AAEAAAD/////", "\"topping\": \"AAEAAAD/////DQ"),
         "topping: "},
        {"record that is not Base64", replace("\"highscore\": \"", "\"highscore\": \"!"),
         "highscore: "},
        {"record as a number", replace("\"board\": \"", "\"board\": 3, \"x\": \""),
         "board: a record"},
        {"cut short", good.substr(0, good.size() / 2), "unterminated string"},
        {"not a store document", replace("sudoku-pizzeria-store", "something-else"), "not a"},
        {"a later version", replace("\"version\": 1", "\"version\": 2"), "version 2"},
        {"integer too large", replace(": 1250", ": 4294967296"), "out of range"},
        {"fraction", replace(": 1250", ": 12.5"), "whole numbers"},
        {"key twice",
         replace("\"default-save/COIN\": 1250",
                 "\"default-save/COIN\": 1, "
                 "\"default-save/COIN\": 2"),
         "given twice"},
        {"empty input", "", "expected '{'"},
    };
    for (const Case& c : cases) {
        // All cases aim at the same store, so a case that did write would make the comparisons of
        // the later ones fail too.
        ToolRun run = Tool("import --store " + _path, c.document);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("the store was not changed"), std::string::npos) << c.name;
        EXPECT_TRUE(ReadStore(_path) == before) << c.name;
    }
}

TEST_F(SaveToolTest, ImportIntoAStoreThatCannotBeWrittenChangesNothing) {
    WriteGameStore();
    const std::string document = Tool("export --store " + _path).out;
    const std::string other = _dir + "/locked.sqlite3";
    {
        platform::SqlitePreferenceStore store(other);
        // The document holds 1250 for this key, so 7 at the end shows that nothing was taken over.
        store.SetInt("default-save/COIN", 7);
    }
    chmod(other.c_str(), 0444);
    std::string as = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // The folder is open to everyone, so the file's own mode is the one thing that stands in the
    // way of the import.
    chmod(_dir.c_str(), 0777);
    ToolRun run = Tool("import --store " + other, document, as);
    chmod(_dir.c_str(), 0700);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot write the store"), std::string::npos) << run.err;
    // The value is spelled as int32_t to match the integer type the store gives back.
    StoreValues expected{{"default-save/COIN", int32_t{7}}};
    EXPECT_EQ(ReadStore(other), expected);
}

}  // namespace
