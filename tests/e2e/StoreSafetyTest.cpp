// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeps a store safe through the real programs: one writer at a time,
// and values the game cannot read kept for the save tool to put back.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "FreshStoreScriptTest.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StoreLock.h"
#include "save/Flags.h"
#include "save/Serializer.h"
#include "state/BoardState.h"
#include "toppings/ToppingState.h"
#include "toppings/Toppings.h"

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

// Ten minutes of play on a store that takes no write at all (a file size
// limit of nothing, as a full disk or a quota gives: every write fails
// there and then), told on screen; then space again, and a purchase. After
// the game quits, the store holds the purchase and the ten minutes.
TEST_F(StoreSafetyTest, PlayOnAFullStoreIsKeptWithAPurchaseOnceThereIsSpace) {
    {
        platform::Log::Capture quiet;
        platform::SqlitePreferenceStore file(store);
        file.SetInt("default-save/" + std::string(Flags::TUTORIAL_1), 1);
        file.SetInt("default-save/" + std::string(Flags::HAS_RATED), 1);
        file.SetInt("default-save/" + std::string(Flags::LAST_DAILY_GIFT_COIN),
                    static_cast<int32_t>(std::time(nullptr)));
        file.SetInt("default-save/" + std::string(Flags::COIN), 1000);
    }
    const std::string commands = (dir / "commands").string();
    ASSERT_EQ(mkfifo(commands.c_str(), 0600), 0);
    test_support::Child game({SP_PROGRAM, "--headless", "--seed", "3", "--store", store, "--script",
                              "-", "--no-analytics"},
                             {"XDG_DATA_HOME=" + (dir / "data").string()},
                             (dir / "output.txt").string(), commands);
    const int pipe = open(commands.c_str(), O_WRONLY);
    ASSERT_GE(pipe, 0);
    int acks = 0;
    // Sends commands, then waits until the game has run them: the dump
    // goes into a pipe, which no file size limit stops.
    auto send = [&](const std::string& lines) {
        const std::string ack = (dir / ("ack-" + std::to_string(++acks))).string();
        EXPECT_EQ(mkfifo(ack.c_str(), 0600), 0);
        const int dump = open(ack.c_str(), O_RDONLY | O_NONBLOCK);
        const std::string text = lines + "dump " + ack + "\n";
        EXPECT_EQ(write(pipe, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        using namespace std::chrono_literals;
        const auto end = std::chrono::steady_clock::now() + 60s;
        bool begun = false;
        bool done = false;
        while (!done && std::chrono::steady_clock::now() < end) {
            char buffer[4096];
            const ssize_t n = read(dump, buffer, sizeof buffer);
            begun = begun || n > 0;
            done = begun && n == 0;
            if (const int ended = game.Wait(0ms); ended >= 0) {
                ADD_FAILURE() << "the game ended with " << ended;
                break;
            }
            if (n <= 0) {
                std::this_thread::sleep_for(2ms);
            }
        }
        close(dump);
        return done;
    };
    auto cap = [&](rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        return prlimit(game.pid(), RLIMIT_FSIZE, &limit, nullptr) == 0;
    };
    ASSERT_TRUE(
        send("wait 1.6\ntap ModeSelectUI/Content/Modes/MediumButton\nwait 0.8\n"
             "tap ModeUI/NewButton\nwait 0.8\nexpect BoardUI visible\n"));
    ASSERT_TRUE(cap(0));
    std::string play;
    for (int minute = 0; minute < 10; ++minute) {
        // A pencil mark on a tile and a topping dragged somewhere, then a minute.
        const int x = minute % 9;
        const int y = (minute * 4) % 9;
        play += "tap \"BoardUI/Board/Box " + std::to_string(y / 3 * 3 + x / 3) + "/Tile " +
                std::to_string(x) + "," + std::to_string(y) + "\"\n";
        play += "tap \"BoardUI/Trays/Row1/Tray " + std::to_string(minute % 5 + 1) + "\"\n";
        // The first failed write is told at once, over the board.
        play += minute > 0 ? "wait 60\n"
                           : "wait 2\nexpect NoticePopup/Card/Title text Progress not saved\n"
                             "tap NoticePopup/Card/OK\nwait 59\n";
    }
    play += "back\nwait 0.8\nback\nwait 1.6\nexpect ModeSelectUI visible\n";
    ASSERT_TRUE(send(play)) << test_support::ReadFile(dir / "output.txt");
    ASSERT_TRUE(cap(RLIM_INFINITY));
    std::string buy = "tap ModeSelectUI/Content/CustomizeButton\nwait 0.8\n";
    for (const char* name : {"ham", "pepperoni", "prawn", "tomato slice"}) {
        buy += std::string("drag \"ToppingsUI/ToppingMask/ToppingList/") + name +
               "\" ToppingsUI/ToppingMask/Plate\nwait 0.3\n";
    }
    buy +=
        "tap \"ToppingsUI/ToppingMask/ToppingList/stuffed olive\"\nwait 0.3\n"
        "tap ToppingsUI/Detail/Face/Status/BuyButton\nwait 0.2\n"
        "expect ToppingsUI/CoinBalance/Amount text 900\nquit\n";
    EXPECT_EQ(write(pipe, buy.data(), buy.size()), static_cast<ssize_t>(buy.size()));
    close(pipe);
    using namespace std::chrono_literals;
    ASSERT_EQ(game.Wait(60s), 0) << test_support::ReadFile(dir / "output.txt");

    platform::Log::Capture quiet;
    platform::SqlitePreferenceStore file(store);
    platform::PreferenceStore::Use use(file);
    EXPECT_EQ(file.GetInt("default-save/" + std::string(Flags::COIN)), 900);
    const auto topping = Serializer<ToppingState::Model>(ToppingState::RECORD).Load();
    ASSERT_TRUE(topping && topping->ownedToppings);
    const auto& owned = *topping->ownedToppings;
    EXPECT_NE(std::find(owned.begin(), owned.end(), Toppings::STUFFED_OLIVE), owned.end());
    const auto board = Serializer<BoardState::Model>(BoardState::RECORD).Load();
    ASSERT_TRUE(board);
    const auto medium = board->boards.find(4);
    ASSERT_TRUE(medium != board->boards.end() && medium->second);
    // The clock stands while the notice lies over the board.
    EXPECT_GE(medium->second->Duration(), 599) << "the ten minutes on the full store";
}
