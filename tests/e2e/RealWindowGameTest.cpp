// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped program in a real X window under Xvfb, driven with xdotool at
// the places the scripted driver's dump reports: clicks on the home
// screen's press buttons, and a whole Easy grid played to the win by mouse
// drags; then a closed window, a second start, and what the store holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "RoadScript.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/RealWindowFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::Child;
using test_support::ReadFile;

class RealWindowGameTest : public test_support::RealWindowFixture {
  protected:
    RealWindowGameTest() : RealWindowFixture("sp-e2e-window") {}

    std::string Run(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
        const std::string out = (dir / "command.out").string();
        fs::remove(out);
        Child child(args, Env(), out, input);
        EXPECT_EQ(child.Wait(30s), 0) << args[0] << ": " << ReadFile(out);
        return ReadFile(out);
    }
    bool WaitForLog(const std::string& text) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < end) {
            if (ReadFile((dir / "program.log").string()).find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
};

TEST_F(RealWindowGameTest, ClicksOnPressButtonsAreSavedAndTheRecordsAfterTheWindowCloses) {
    // Where the settings button and the sound switch in the settings are,
    // from the driver's dump of the same screens.
    const std::string script = (dir / "dump.txt").string();
    std::ofstream(script) << "wait 1.6\ndump\ntap ModeSelectUI/Content/SettingButton\nwait 0.8\n"
                             "dump\n";
    const std::string dump = Run({SP_PROGRAM, "--headless", "--script", "-"}, script);
    const auto centre = [&dump](const std::string& path, int& cx, int& cy) {
        const size_t at = dump.find("Canvas/" + path + " [");
        float x = 0, y = 0, w = 0, h = 0;
        if (at == std::string::npos ||
            std::sscanf(dump.c_str() + at + path.size() + 9, "%f,%f %fx%f]", &x, &y, &w, &h) != 4) {
            return false;
        }
        // The window is 540 x 960 like the headless screen; X counts y down.
        cx = static_cast<int>(x + w / 2);
        cy = static_cast<int>(960 - (y + h / 2));
        return true;
    };
    int settingX = 0, settingY = 0, soundX = 0, soundY = 0;
    ASSERT_TRUE(centre("ModeSelectUI/Content/SettingButton", settingX, settingY)) << dump;
    ASSERT_TRUE(centre("SettingPopup/Card/Face/SoundButton", soundX, soundY)) << dump;

    const std::string store = (dir / "store.sqlite3").string();
    program = Child({SP_PROGRAM, "--store", store, "--size", "540x960"}, Env(),
                    (dir / "program.log").string());
    ASSERT_TRUE(WaitForLog("First frame after")) << ReadFile((dir / "program.log").string());
    std::string window = Run({"xdotool", "search", "--sync", "--name", "Sudoku Pizzeria"});
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());
    // The home screen's entrance, then the settings' rise.
    std::this_thread::sleep_for(1600ms);
    Run({"xdotool", "mousemove", "--window", window, std::to_string(settingX),
         std::to_string(settingY), "click", "1"});
    std::this_thread::sleep_for(1000ms);
    Run({"xdotool", "mousemove", "--window", window, std::to_string(soundX), std::to_string(soundY),
         "click", "1"});
    // The switch is written the moment it changes.
    const auto end = std::chrono::steady_clock::now() + 20s;
    int noAudio = 0;
    while (noAudio != 1 && std::chrono::steady_clock::now() < end) {
        platform::Log::Capture quiet;
        noAudio = platform::SqlitePreferenceStore(store).GetInt("NO_AUDIO");
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(noAudio, 1) << ReadFile((dir / "program.log").string());

    program.Signal(SIGTERM);  // what closing the window sends
    ASSERT_EQ(program.Wait(30s), 0) << ReadFile((dir / "program.log").string());
    platform::Log::Capture quiet;
    platform::SqlitePreferenceStore saved(store);
    EXPECT_EQ(saved.GetInt("NO_AUDIO"), 1);
    EXPECT_TRUE(saved.HasKey("topping")) << "the quit saved the records";
    EXPECT_TRUE(saved.HasKey("highscore"));
}

// The centre of every element of the driver's dumps, in window
// coordinates (x right, y down); a later dump overrides an earlier one.
std::map<std::string, std::pair<int, int>> Centres(const std::string& dump) {
    std::map<std::string, std::pair<int, int>> centres;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        const size_t open = line.find(" [");
        float x = 0, y = 0, w = 0, h = 0;
        if (!line.starts_with("Canvas/") || open == std::string::npos ||
            std::sscanf(line.c_str() + open, " [%f,%f %fx%f]", &x, &y, &w, &h) != 4) {
            continue;
        }
        // The window is 540 x 960 like the headless screen; X counts y down.
        centres[line.substr(7, open - 7)] = {static_cast<int>(x + w / 2),
                                             static_cast<int>(960 - (y + h / 2))};
    }
    return centres;
}

TEST_F(RealWindowGameTest, AnEasyGridWonByMouseDragsIsKeptAfterTheWindowClosesAndOpensAgain) {
    constexpr const char* SEED = "11";
    const std::string clues = Run({SP_PUZZLE_TOOL, "generate", "--mode", "3", "--seed", SEED});
    const std::string puzzle = (dir / "puzzle.txt").string();
    std::ofstream(puzzle) << clues;
    const std::string solved = Run({SP_PUZZLE_TOOL, "solve"}, puzzle);
    ASSERT_TRUE(solved.starts_with("unique ")) << solved;
    const std::vector<road::Move> moves = road::Moves(clues.substr(0, 81), solved.substr(7, 81));

    // The places, from the driver on the same seed and a fresh store; the
    // clues it shows are the tool's.
    const std::string script = (dir / "places.txt").string();
    std::ofstream(script) << "wait 1.6\ndump\ntap ModeSelectUI/Content/Modes/EasyButton\nwait 0.8\n"
                             "dump\ntap ModeUI/NewButton\nwait 0.8\ndump\n"
                             "tap TutorialPopup/Card/Face/DoneButton\nwait 0.8\n"
                          << road::ExpectClues(clues.substr(0, 81)) << "dump\n";
    const auto at =
        Centres(Run({SP_PROGRAM, "--headless", "--seed", SEED, "--script", "-"}, script));
    const auto place = [&](const std::string& path) {
        const auto found = at.find(path);
        EXPECT_NE(found, at.end()) << path;
        return found != at.end() ? found->second : std::pair<int, int>{0, 0};
    };

    const std::string store = (dir / "store.sqlite3").string();
    program = Child({SP_PROGRAM, "--store", store, "--seed", SEED, "--size", "540x960"}, Env(),
                    (dir / "program.log").string());
    ASSERT_TRUE(WaitForLog("First frame after")) << ReadFile((dir / "program.log").string());
    std::string window = Run({"xdotool", "search", "--sync", "--name", "Sudoku Pizzeria"});
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());
    const auto click = [&](const std::string& path, std::chrono::milliseconds settle) {
        const auto [x, y] = place(path);
        Run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
             "click", "1"});
        std::this_thread::sleep_for(settle);
    };
    // A finger's drag: down, five steps on the way, up on the tile.
    const auto drag = [&](const std::string& from, const std::string& to) {
        const auto [x0, y0] = place(from);
        const auto [x1, y1] = place(to);
        std::vector<std::string> args = {
            "xdotool",          "mousemove",        "--window",  window,
            std::to_string(x0), std::to_string(y0), "mousedown", "1"};
        for (int i = 1; i <= 5; ++i) {
            args.insert(args.end(), {"sleep", "0.04", "mousemove", "--window", window,
                                     std::to_string(x0 + (x1 - x0) * i / 5),
                                     std::to_string(y0 + (y1 - y0) * i / 5)});
        }
        args.insert(args.end(), {"sleep", "0.04", "mouseup", "1", "sleep", "0.05"});
        Run(args);
    };
    // F12: the game's own screenshot, into the data folder; answers the new file.
    const fs::path shots = dir / "data/sudoku-pizzeria/screenshots";
    const auto screenshot = [&](const std::string& name) {
        std::this_thread::sleep_for(1100ms);  // the file name counts seconds
        Run({"xdotool", "key", "--window", window, "F12"});
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            std::error_code error;
            for (const auto& file : fs::directory_iterator(shots, error)) {
                if (file.path().extension() == ".png" &&
                    file.path().filename().string()[0] != '_') {
                    std::this_thread::sleep_for(200ms);  // written in full
                    const fs::path kept = fs::path(SP_OUTPUT_DIR) / "real-window" / (name + ".png");
                    fs::create_directories(kept.parent_path());
                    fs::copy_file(file.path(), kept, fs::copy_options::overwrite_existing);
                    fs::rename(file.path(), file.path().parent_path() / ("_" + name + ".png"));
                    return kept;
                }
            }
            std::this_thread::sleep_for(50ms);
        }
        ADD_FAILURE() << "no screenshot " << name;
        return fs::path();
    };

    std::this_thread::sleep_for(1600ms);  // the home screen's entrance
    click("ModeSelectUI/Content/Modes/EasyButton", 1000ms);
    click("ModeUI/NewButton", 1000ms);
    click("TutorialPopup/Card/Face/DoneButton", 1000ms);
    for (size_t i = 0; i + 1 < moves.size(); ++i) {
        drag(road::TrayPath(moves[i].value), road::TilePath(moves[i].x, moves[i].y));
    }
    const fs::path before = screenshot("easy-before-win");
    EXPECT_GT(fs::file_size(before), 10000u);
    {
        platform::Log::Capture quiet;
        EXPECT_FALSE(platform::SqlitePreferenceStore(store).HasKey("default-save/PENDING_REWARD"));
    }
    drag(road::TrayPath(moves.back().value), road::TilePath(moves.back().x, moves.back().y));
    // The result popup keeps the reward the moment it opens.
    int32_t pending = 0;
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (pending == 0 && std::chrono::steady_clock::now() < end) {
        platform::Log::Capture quiet;
        pending = platform::SqlitePreferenceStore(store).GetInt("default-save/PENDING_REWARD");
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_GT(pending, 0) << "no win: " << ReadFile((dir / "program.log").string());
    const fs::path after = screenshot("easy-after-win");
    EXPECT_GT(fs::file_size(after), 10000u);

    program.Signal(SIGTERM);  // what closing the window sends
    ASSERT_EQ(program.Wait(30s), 0) << ReadFile((dir / "program.log").string());
    const std::string closed = Run({SP_SAVE_TOOL, "dump", "--store", store});
    EXPECT_NE(closed.find("\"3\": {\n      \"modeId\": 3,\n      \"highscores\": ["),
              std::string::npos)
        << closed;
    EXPECT_NE(closed.find("board = {\n  \"boards\": {}\n}"), std::string::npos)
        << "the won grid is no longer in progress\n"
        << closed;

    // Started again, the game credits the reward it kept (the gift of the
    // day was the first run's 500 coins).
    Run({SP_PROGRAM, "--store", store, "--size", "540x960", "--screenshot",
         (dir / "again.png").string()});
    const std::string again = Run({SP_SAVE_TOOL, "dump", "--store", store});
    EXPECT_NE(again.find("default-save/COIN = " + std::to_string(500 + pending) + "\n"),
              std::string::npos)
        << again;
    EXPECT_NE(again.find("default-save/PENDING_REWARD = 0\n"), std::string::npos) << again;
    EXPECT_NE(again.find("\"modeId\": 3,\n      \"highscores\": ["), std::string::npos) << again;
}

}  // namespace
