// What keeps a store safe through the real programs: one writer at a time,
// and values the game cannot read kept for the save tool to put back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "FreshStoreScriptTest.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StoreLock.h"

namespace {

class StoreSafetyTest : public FreshStoreScriptTest {
  protected:
    StoreSafetyTest() : FreshStoreScriptTest("store-safety") {}

    int Run(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
        using namespace std::chrono_literals;
        const std::string out = (dir / "output.txt").string();
        std::filesystem::remove(out);
        test_support::Child child(args, {"XDG_DATA_HOME=" + (dir / "data").string()}, out, input);
        const int status = child.Wait(60s);
        output = test_support::ReadFile(out);
        return status;
    }
};

}  // namespace

TEST_F(StoreSafetyTest, ASecondCopyOfTheGameOrAnImportIsRefusedAndTheStoreKept) {
    {
        platform::Log::Capture quiet;
        platform::SqlitePreferenceStore file(store);
        file.SetInt("default-save/COIN", 900);
    }
    const std::string backup = (dir / "backup.json").string();
    std::ofstream(backup)
        << R"({"format": "sudoku-pizzeria-store", "version": 1, "keys": {"default-save/COIN": 1000}})";

    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
    };
    const Case cases[] = {
        {"the game",
         {SP_PROGRAM, "--headless", "--seed", "3", "--store", store, "--script",
          std::string(SP_SCRIPTS) + "/menu.script"},
         "/dev/null"},
        {"the save tool's import", {SP_SAVE_TOOL, "import", "--store", store}, backup},
    };
    for (const Case& c : cases) {
        std::optional<platform::StoreLock> running(std::in_place, store);
        ASSERT_EQ(running->GetStatus(), platform::StoreLock::Status::HELD);
        EXPECT_NE(Run(c.args, c.input), 0) << c.name;
        EXPECT_NE(output.find("already running"), std::string::npos) << c.name << ": " << output;
        platform::Log::Capture quiet;
        EXPECT_EQ(platform::SqlitePreferenceStore(store).GetInt("default-save/COIN"), 900)
            << c.name;
    }
    // Once the other copy has ended, the store is free again.
    EXPECT_EQ(Run({SP_SAVE_TOOL, "import", "--store", store}, backup), 0) << output;
    platform::Log::Capture quiet;
    EXPECT_EQ(platform::SqlitePreferenceStore(store).GetInt("default-save/COIN"), 1000);
}

// A record the game cannot read is replaced by a fresh one when it saves;
// its text stays in the store, and the save tool lists it and puts it back.
TEST_F(StoreSafetyTest, AnUnreadableRecordIsKeptAndTheSaveToolRestoresIt) {
    {
        platform::Log::Capture quiet;
        platform::SqlitePreferenceStore file(store);
        file.SetString("board", "garbage!");
    }
    ASSERT_EQ(RunScript("menu.script"), 0) << output;
    std::string aside;
    {
        platform::Log::Capture quiet;
        platform::SqlitePreferenceStore file(store);
        EXPECT_NE(file.GetString("board"), "garbage!");
        for (const auto& [key, value] : file.Values()) {
            if (key.starts_with("aside/board/")) {
                aside = key;
                EXPECT_EQ(std::get<std::string>(value), "garbage!");
            }
        }
    }
    ASSERT_FALSE(aside.empty());
    ASSERT_EQ(Run({SP_SAVE_TOOL, "kept", "--store", store}), 0) << output;
    EXPECT_NE(output.find(aside + "\tboard\t8 bytes"), std::string::npos) << output;

    EXPECT_NE(Run({SP_SAVE_TOOL, "restore", "board", "--store", store}), 0);
    ASSERT_EQ(Run({SP_SAVE_TOOL, "restore", aside, "--store", store}), 0) << output;
    platform::Log::Capture quiet;
    platform::SqlitePreferenceStore file(store);
    EXPECT_EQ(file.GetString("board"), "garbage!");
    EXPECT_FALSE(file.HasKey(aside));
}

// A store that cannot be written (here its folder cannot be made): said on
// screen, once, in plain words; play goes on.
TEST_F(StoreSafetyTest, AStoreThatCannotBeWrittenIsToldOnScreen) {
    std::ofstream(dir / "file") << "x";
    using namespace std::chrono_literals;
    const std::string out = (dir / "output.txt").string();
    test_support::Child child({SP_PROGRAM, "--headless", "--seed", "3", "--store",
                               (dir / "file" / "store.sqlite3").string(), "--script",
                               std::string(SP_SCRIPTS) + "/save-trouble.script"},
                              {"XDG_DATA_HOME=" + (dir / "data").string()}, out, "/dev/null");
    EXPECT_EQ(child.Wait(60s), 0) << test_support::ReadFile(out);
}
