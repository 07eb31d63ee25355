// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// One table of crash points: each flow that moves coins, toppings or best
// times is first run whole to count the disk syncs it makes, then once more
// per sync with the program killed at that sync. After each kill the game
// is started again on the store, and what it then holds must be what the
// flow left undone or what it left done (for the doubled reward, also the
// plain one; for a hint that wins, also the hint's write alone), never a
// mix: no coin made or lost, no topping without its
// price, no best time without its reward, no statistic without the write
// it counts, no daily win with its grid still to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "save/Flags.h"
#include "save/Save.h"
#include "save/Serializer.h"
#include "state/BoardState.h"
#include "state/DailyState.h"
#include "state/HighscoreState.h"
#include "state/StateManager.h"
#include "state/StatsState.h"
#include "support/ChildProcess.h"
#include "toppings/ToppingState.h"
#include "toppings/Toppings.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int32_t COINS = 1000;
// A solved grid: row y shifted by three places a row and one a band.
int32_t Solved(int x, int y) {
    return (x + 3 * (y % 3) + y / 3) % 9 + 1;
}

// What a restart finds, in the terms the player sees.
struct Outcome {
    int32_t coins = 0;
    int32_t pending = 0;
    std::vector<int32_t> owned;
    std::vector<int32_t> bestTimes;  // Medium's
    bool inProgress = false;         // a Medium grid to resume
    bool dailyInProgress = false;    // today's daily grid to resume
    std::vector<int32_t> dailyTimes;
    std::string stats;  // the statistics record as a restart reads it

    bool operator==(const Outcome&) const = default;
};

std::string Describe(const Outcome& o) {
    // Appended piece by piece: GCC 12 takes `" " + std::to_string(...)` for
    // an overlapping copy (-Wrestrict).
    std::string text = std::to_string(o.coins);
    text += " coins, ";
    text += std::to_string(o.pending);
    text += " pending, toppings";
    for (int32_t id : o.owned) {
        text += ' ';
        text += std::to_string(id);
    }
    text += ", best times";
    for (int32_t t : o.bestTimes) {
        text += ' ';
        text += std::to_string(t);
    }
    text += o.inProgress ? ", a grid to resume" : ", no grid";
    text += o.dailyInProgress ? ", a daily to resume" : ", no daily";
    text += ", daily times";
    for (int32_t t : o.dailyTimes) {
        text += ' ';
        text += std::to_string(t);
    }
    text += ", statistics: ";
    for (const char c : o.stats) {
        text += c == '\n' ? std::string("; ") : std::string(1, c);
    }
    return text;
}

Outcome Read(const std::string& path) {
    platform::Log::Capture quiet;
    platform::SqlitePreferenceStore store(path);
    platform::PreferenceStore::Use use(store);
    Outcome o;
    if (auto board = Serializer<BoardState::Model>(BoardState::RECORD).Load()) {
        auto it = board->boards.find(Modes::SUDOKU_9x9_MEDIUM);
        o.inProgress = it != board->boards.end() && it->second != nullptr;
        it = board->boards.find(DailyState::BOARD_KEY);
        o.dailyInProgress = it != board->boards.end() && it->second != nullptr;
    }
    DailyState daily;
    daily.Read(store.GetString(DailyState::KEY));
    o.dailyTimes = daily.BestTimes();
    if (!daily.boardDay()) {
        o.dailyInProgress = false;
    }
    // Read and written again: the same figures in one spelling.
    StatsState stats;
    stats.Read(store.GetString(StatsState::KEY));
    o.stats = stats.Write();
    if (auto scores = Serializer<HighscoreState::Model>(HighscoreState::RECORD).Load()) {
        auto it = scores->modeHighscore.find(Modes::SUDOKU_9x9_MEDIUM);
        if (it != scores->modeHighscore.end()) {
            o.bestTimes = it->second.highscores;
        }
    }
    if (auto topping = Serializer<ToppingState::Model>(ToppingState::RECORD).Load()) {
        o.owned = topping->ownedToppings.value_or(std::vector<int32_t>{});
        std::sort(o.owned.begin(), o.owned.end());
    }
    o.coins = store.GetInt("default-save/" + std::string(Flags::COIN));
    o.pending = store.GetInt("default-save/PENDING_REWARD");
    return o;
}

// The start of every flow: no tutorial or rating request in the way, 1000
// coins, and a Medium grid one topping from its win.
void Seed(const std::string& path, bool giftDue) {
    platform::Log::Capture quiet;
    Modes::Initialize();
    Toppings catalogue;
    catalogue.Initialize();
    platform::SqlitePreferenceStore file(path);
    platform::PreferenceStore::Use use(file);
    Save save("default-save");
    StateManager manager;
    manager.Load(save);
    Board clues(9, 9);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            clues(x, y) = x == 8 && y == 8 ? 0 : Solved(x, y);
        }
    }
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM), clues);
    game->SetDuration(300);
    manager.board->SaveCurrentBoard(Modes::SUDOKU_9x9_MEDIUM, game);
    manager.highscore->SubmitHighscore(Modes::SUDOKU_9x9_MEDIUM, 420);
    // Today's daily pizza, one topping from its win as well.
    auto daily = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_HARD), clues);
    daily->SetDuration(500);
    manager.board->SaveCurrentBoard(DailyState::BOARD_KEY, daily);
    manager.daily->SetBoardDay(DailyPuzzle::DayNumber(DailyPuzzle::Today()));
    manager.SetInt(Flags::COIN, COINS);
    manager.SetInt(Flags::LAST_DAILY_GIFT_COIN,
                   giftDue ? 0 : static_cast<int32_t>(std::time(nullptr)));
    manager.SetFlag(Flags::TUTORIAL_1);
    manager.SetFlag(Flags::HAS_RATED);
    manager.Save();
}

const std::string HOME = "wait 1.6\n";
const std::string LAST_TOPPING = "drag \"BoardUI/Trays/Row2/Tray " + std::to_string(Solved(8, 8)) +
                                 "\" \"BoardUI/Board/Box 8/Tile 8,8\"\n"
                                 "wait 2\n"
                                 "expect ResultPopup visible\n";
const std::string WIN =
    "tap ModeSelectUI/Content/Modes/MediumButton\n"
    "wait 0.8\n"
    "tap ModeUI/ResumeButton\n"
    "wait 0.8\n" +
    LAST_TOPPING;
// The last tile by a hint: its price, the topping and the count in one write.
const std::string HINT_WIN =
    "tap ModeSelectUI/Content/Modes/MediumButton\n"
    "wait 0.8\n"
    "tap ModeUI/ResumeButton\n"
    "wait 0.8\n"
    "tap HintButton\n"
    "wait 0.2\n"
    "tap HintButton\n"
    "wait 2\n"
    "expect ResultPopup visible\n";
const std::string DAILY_WIN =
    "tap ModeSelectUI/Content/DailyButton\n"
    "wait 0.8\n"
    "tap DailyUI/PlayButton\n"
    "wait 0.8\n" +
    LAST_TOPPING;
const std::string BUY =
    "tap ModeSelectUI/Content/CustomizeButton\n"
    "wait 0.8\n"
    "drag ToppingsUI/ToppingMask/ToppingList/ham ToppingsUI/ToppingMask/Plate\n"
    "wait 0.3\n"
    "drag ToppingsUI/ToppingMask/ToppingList/pepperoni ToppingsUI/ToppingMask/Plate\n"
    "wait 0.3\n"
    "drag ToppingsUI/ToppingMask/ToppingList/prawn ToppingsUI/ToppingMask/Plate\n"
    "wait 0.3\n"
    "drag \"ToppingsUI/ToppingMask/ToppingList/tomato slice\" ToppingsUI/ToppingMask/Plate\n"
    "wait 0.3\n"
    "tap \"ToppingsUI/ToppingMask/ToppingList/stuffed olive\"\n"
    "wait 0.3\n"
    "tap ToppingsUI/Detail/Face/Status/BuyButton\n"
    "wait 0.2\n"
    "expect ToppingsUI/Detail/Face/Status/BuyButton hidden\n"
    "tap \"ToppingsUI/Equipment/Face/Row1/Slot 1\"\n"
    "wait 0.5\n"
    "tap ToppingsUI/BackButton\n"
    "wait 1.6\n";

struct Flow {
    const char* name;
    bool giftDue;
    std::string script;
    // Another flow whose whole outcome this one may also leave (the plain
    // reward, when the kill comes before the double).
    const char* alsoAllowed = nullptr;
    // What the flow's first write alone leaves, when it has two: from the
    // outcome before the flow.
    Outcome (*firstWrite)(const Outcome& before) = nullptr;
};

// The hint applied and paid for, the win not yet written: the last
// topping on the grid to resume, its price spent and counted, the hint
// counted.
Outcome HintAlone(const Outcome& before) {
    Outcome after = before;
    after.coins -= 25;
    StatsState stats;
    stats.Read(before.stats);
    stats.CountCoins(-25);
    stats.CountHint(Modes::SUDOKU_9x9_MEDIUM);
    after.stats = stats.Write();
    return after;
}

const std::vector<Flow>& Flows() {
    static const std::vector<Flow> flows = {
        {"gift", true, HOME + "quit\n"},
        {"win and claim", false, HOME + WIN + "tap ResultPopup/Panel/ClaimButton\nwait 3\nquit\n"},
        {"win and double", false, HOME + WIN + "tap ResultPopup/Panel/DoubleButton\nwait 3\nquit\n",
         "win and claim"},
        {"quit before claim", false, HOME + WIN + "quit\n"},
        {"purchase", false, HOME + BUY + "quit\n"},
        {"gift and purchase", true, HOME + BUY + "quit\n"},
        {"hint and win", false, HOME + HINT_WIN + "quit\n", nullptr, HintAlone},
        {"daily win and claim", false,
         HOME + DAILY_WIN + "tap ResultPopup/Panel/ClaimButton\nwait 3\nquit\n"},
    };
    return flows;
}

class CrashPointTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sp-crash-points-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) {
            fs::remove_all(dir);
        }
    }

    // Runs the program on `store` with `script`; answers its exit status.
    static int Run(const fs::path& folder, const std::string& store, const std::string& script,
                   std::vector<std::string> env) {
        const std::string file = (folder / "script.txt").string();
        std::ofstream(file) << script;
        env.push_back("XDG_DATA_HOME=" + (folder / "data").string());
        test_support::Child child({SP_PROGRAM, "--headless", "--seed", "3", "--store", store,
                                   "--script", file, "--no-analytics"},
                                  env, (folder / "output.txt").string());
        return child.Wait(120s);
    }

    // On the seeded store of `folder`: the flow (whole when `killAt` is 0,
    // killed at that sync otherwise, not at all when `flow` is none), then a
    // restart that quits at home. `syncs` gets the syncs of a whole run,
    // `trouble` what went wrong. Only programs run here, so rows can run
    // side by side.
    static void Play(const fs::path& folder, const Flow* flow, int killAt, int* syncs,
                     std::string* trouble) {
        const std::string store = (folder / "store.sqlite3").string();
        if (flow != nullptr) {
            const std::string tally = (folder / "tally").string();
            std::vector<std::string> env = {std::string("LD_PRELOAD=") + SP_SYNC_KILL};
            env.push_back(killAt > 0 ? "SP_KILL_AT_SYNC=" + std::to_string(killAt)
                                     : "SP_SYNC_TALLY=" + tally);
            const int status = Run(folder, store, flow->script, env);
            const int expected = killAt > 0 ? 128 + SIGKILL : 0;
            if (status != expected) {
                *trouble += "the flow ended with " + std::to_string(status) + ", not " +
                            std::to_string(expected) + ":\n" +
                            test_support::ReadFile(folder / "output.txt");
            }
            if (syncs != nullptr) {
                *syncs = static_cast<int>(fs::exists(tally) ? fs::file_size(tally) : 0);
            }
        }
        if (Run(folder, store, HOME + "quit\n", {}) != 0) {
            *trouble += "the restart failed:\n" + test_support::ReadFile(folder / "output.txt");
        }
    }
    // A fresh seeded store in a folder of its own.
    fs::path Fresh(const std::string& name, bool giftDue) const {
        fs::path folder = dir / name;
        fs::create_directories(folder);
        Seed((folder / "store.sqlite3").string(), giftDue);
        return folder;
    }
    // The outcome of a whole row, run here.
    Outcome Row(const std::string& name, bool giftDue, const Flow* flow, int killAt, int* syncs,
                std::string* trouble) const {
        const fs::path folder = Fresh(name, giftDue);
        Play(folder, flow, killAt, syncs, trouble);
        return Read((folder / "store.sqlite3").string());
    }

    fs::path dir;
};

}  // namespace

TEST_F(CrashPointTest, AKillAtAnySyncLeavesEachFlowWholeOrNotAtAllAfterARestart) {
#if SP_SANITIZE
    GTEST_SKIP() << "the sync counter is preloaded, which the sanitizers' runtime refuses";
#endif
    // Undone: the seeded store restarted. Done: each flow run whole and
    // restarted, its syncs counted.
    std::string trouble;
    const Outcome undone[2] = {Row("undone", false, nullptr, 0, nullptr, &trouble),
                               Row("undone-gift", true, nullptr, 0, nullptr, &trouble)};
    ASSERT_TRUE(trouble.empty()) << trouble;
    std::map<std::string, Outcome> done;
    struct Point {
        const Flow* flow;
        int sync;
    };
    std::vector<Point> table;
    for (const Flow& flow : Flows()) {
        int count = 0;
        done[flow.name] =
            Row(std::string(flow.name) + " whole", flow.giftDue, &flow, 0, &count, &trouble);
        ASSERT_TRUE(trouble.empty()) << flow.name << ": " << trouble;
        std::printf("%s: %d syncs; %s\n", flow.name, count, Describe(done[flow.name]).c_str());
        EXPECT_GT(count, 0) << flow.name << ": no disk sync counted";
        for (int sync = 1; sync <= count; ++sync) {
            table.push_back({&flow, sync});
        }
    }
    EXPECT_EQ(done["gift"].coins, COINS + 500);
    EXPECT_EQ(done["win and double"].coins - COINS, 2 * (done["win and claim"].coins - COINS));
    EXPECT_EQ(done["purchase"].coins, COINS - 100);
    EXPECT_EQ(done["gift and purchase"].coins, COINS + 500 - 100);
    EXPECT_GT(done["quit before claim"].coins, COINS);
    EXPECT_EQ(done["quit before claim"], done["win and claim"]);
    EXPECT_EQ(done["win and claim"].bestTimes.size(), 2u);
    EXPECT_NE(done["win and claim"].stats, undone[0].stats) << "the win is counted";
    EXPECT_NE(done["purchase"].stats, undone[0].stats) << "the purchase is counted";
    EXPECT_NE(done["hint and win"].stats.find("mode 4 1 1 1 "), std::string::npos)
        << done["hint and win"].stats;
    EXPECT_FALSE(done["daily win and claim"].dailyInProgress);
    EXPECT_EQ(done["daily win and claim"].dailyTimes.size(), 1u);
    EXPECT_TRUE(undone[0].dailyInProgress) << "the day's grid in progress outlives a restart";

    // The rows, two at a time: each its own folder and programs.
    std::vector<fs::path> folders;
    folders.reserve(table.size());
    for (const Point& point : table) {
        folders.push_back(
            Fresh(std::string(point.flow->name) + " at sync " + std::to_string(point.sync),
                  point.flow->giftDue));
    }
    std::vector<std::string> wrong(table.size());
    auto play = [&](size_t i) {
        Play(folders[i], table[i].flow, table[i].sync, nullptr, &wrong[i]);
    };
    for (size_t i = 0; i < table.size(); i += 2) {
        std::thread second;
        if (i + 1 < table.size()) {
            second = std::thread(play, i + 1);
        }
        play(i);
        if (second.joinable()) {
            second.join();
        }
    }
    for (size_t i = 0; i < table.size(); ++i) {
        const Flow& flow = *table[i].flow;
        const Outcome after = Read((folders[i] / "store.sqlite3").string());
        const Outcome& before = undone[flow.giftDue ? 1 : 0];
        const Outcome& whole = done.at(flow.name);
        const bool allowed = after == before || after == whole ||
                             (flow.alsoAllowed != nullptr && after == done.at(flow.alsoAllowed)) ||
                             (flow.firstWrite != nullptr && after == flow.firstWrite(before));
        EXPECT_TRUE(wrong[i].empty() && allowed)
            << folders[i].filename().string() << ": " << wrong[i] << "\n  found  "
            << Describe(after) << "\n  undone " << Describe(before) << "\n  done   "
            << Describe(whole);
    }
    std::printf("%zu crash points\n", table.size());
}
