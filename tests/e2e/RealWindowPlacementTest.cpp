// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's window on a laptop-sized virtual screen: the portrait size
// it opens at, F11 to fill the screen with the controls laid out for it
// (clicked where the driver's layout of that size puts them), and the
// window as it was left when the game starts again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/RealWindowFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::Child;
using test_support::ReadFile;

constexpr int SCREEN_WIDTH = 1366;
constexpr int SCREEN_HEIGHT = 768;

struct Geometry {
    int x = -1, y = -1, width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << g.width << "x" << g.height << " at " << g.x << "," << g.y;
}

class RealWindowPlacementTest : public test_support::RealWindowFixture {
  protected:
    RealWindowPlacementTest()
        : RealWindowFixture("sp-e2e-placement",
                            std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT)) {}

    std::string Run(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
        const std::string out = (dir / "command.out").string();
        fs::remove(out);
        Child child(args, Env(), out, input);
        EXPECT_EQ(child.Wait(30s), 0) << args[0] << ": " << ReadFile(out);
        return ReadFile(out);
    }
    // Fullscreen is the window manager's to grant: a small one runs on the
    // virtual screen (-fn: the one X font every server has).
    void SetUp() override {
        RealWindowFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        if (!test_support::OnPath("evilwm")) {
            GTEST_SKIP() << "evilwm is not installed (Debian package evilwm; scripts/setup "
                            "installs it): no window manager to make the window fullscreen";
        }
        wm = Child({"evilwm", "-fn", "cursor"}, {"DISPLAY=" + display}, (dir / "wm.log").string());
        Run({"xdotool", "sleep", "0.3"});
    }
    void TearDown() override {
        program = Child();
        wm = Child();
        RealWindowFixture::TearDown();
    }

    std::string Log() const { return ReadFile((dir / "program.log").string()); }

    // Starts the game on the store and answers its window.
    std::string Start() {
        fs::remove(dir / "program.log");
        program = Child({SP_PROGRAM, "--store", store}, Env(), (dir / "program.log").string());
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (Log().find("First frame after") == std::string::npos &&
               std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(20ms);
        }
        std::string window = Run({"xdotool", "search", "--sync", "--name", "Sudoku Pizzeria"});
        return window.substr(0, window.find('\n'));
    }
    Geometry Of(const std::string& window) {
        Geometry g;
        std::istringstream lines(Run({"xdotool", "getwindowgeometry", "--shell", window}));
        for (std::string line; std::getline(lines, line);) {
            std::sscanf(line.c_str(), "X=%d", &g.x);
            std::sscanf(line.c_str(), "Y=%d", &g.y);
            std::sscanf(line.c_str(), "WIDTH=%d", &g.width);
            std::sscanf(line.c_str(), "HEIGHT=%d", &g.height);
        }
        return g;
    }
    // The window's geometry once it is `wanted`, or the last one seen.
    Geometry WaitFor(const std::string& window, const Geometry& wanted) {
        Geometry g;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while ((g = Of(window)) != wanted && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(50ms);
        }
        return g;
    }
    // The centre of a dumped element in screen coordinates (y down).
    static bool Centre(const std::string& dump, const std::string& path, int& cx, int& cy) {
        const size_t at = dump.find("Canvas/" + path + " [");
        float x = 0, y = 0, w = 0, h = 0;
        if (at == std::string::npos ||
            std::sscanf(dump.c_str() + at + path.size() + 9, "%f,%f %fx%f]", &x, &y, &w, &h) != 4) {
            return false;
        }
        EXPECT_GE(x, 0) << path << " inside the screen";
        EXPECT_GE(y, 0) << path;
        EXPECT_LE(x + w, SCREEN_WIDTH) << path;
        EXPECT_LE(y + h, SCREEN_HEIGHT) << path;
        cx = static_cast<int>(x + w / 2);
        cy = static_cast<int>(SCREEN_HEIGHT - (y + h / 2));
        return true;
    }

    std::string store;
    Child wm;
};

TEST_F(RealWindowPlacementTest, OpensPortraitOnTheScreenFillsItWithF11AndOpensAsItWasLeft) {
    store = (dir / "data" / "store.sqlite3").string();
    fs::create_directories(dir / "data");
    // Where the settings button and the sound switch lie on a screen of
    // this size, from the driver.
    const std::string script = (dir / "dump.txt").string();
    std::ofstream(script)
        << "wait 1.6\ndump\ntap Container/ModeSelectUI/Content/SettingButton\nwait 0.8\n"
           "dump\n";
    const std::string dump =
        Run({SP_PROGRAM, "--headless", "--size",
             std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT), "--script", "-"},
            script);
    int settingX = 0, settingY = 0, soundX = 0, soundY = 0;
    ASSERT_TRUE(Centre(dump, "Container/ModeSelectUI/Content/SettingButton", settingX, settingY))
        << dump;
    ASSERT_TRUE(Centre(dump, "Container/SettingPopup/Card/Face/SoundButton", soundX, soundY))
        << dump;

    // Portrait, as tall as the screen allows with room for a title bar.
    std::string window = Start();
    ASSERT_FALSE(window.empty()) << Log();
    const Geometry portrait = Of(window);
    EXPECT_LE(portrait.y + portrait.height, SCREEN_HEIGHT) << portrait;
    EXPECT_GE(portrait.y, 30) << "room for a title bar: " << portrait;
    EXPECT_GE(portrait.height, SCREEN_HEIGHT - 50) << portrait;
    EXPECT_NEAR(portrait.width * 16, portrait.height * 9, 16) << portrait;

    const Geometry screen{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    Run({"xdotool", "key", "--window", window, "F11"});
    ASSERT_EQ(WaitFor(window, screen), screen) << Log();
    std::this_thread::sleep_for(1600ms);  // the home screen's entrance
    // Laid out for the whole screen, the controls are where the driver
    // has them at this size: the settings open and the sound goes off.
    Run({"xdotool", "mousemove", std::to_string(settingX), std::to_string(settingY), "click", "1"});
    std::this_thread::sleep_for(1000ms);
    Run({"xdotool", "mousemove", std::to_string(soundX), std::to_string(soundY), "click", "1"});
    const auto end = std::chrono::steady_clock::now() + 20s;
    int noAudio = 0;
    while (noAudio != 1 && std::chrono::steady_clock::now() < end) {
        platform::Log::Capture quiet;
        noAudio = platform::SqlitePreferenceStore(store).GetInt("NO_AUDIO");
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(noAudio, 1) << "the sound switch was not where the layout put it\n" << Log();
    // For a look at the whole screen.
    Run({"xdotool", "key", "--window", window, "F12"});
    std::this_thread::sleep_for(500ms);
    program.Signal(SIGTERM);
    ASSERT_EQ(program.Wait(30s), 0) << Log();
    const std::string kept = ReadFile((dir / "data" / "window.ini").string());
    EXPECT_NE(kept.find("fullscreen=1"), std::string::npos) << kept;

    // Fullscreen again at the next start, and back to the portrait window.
    window = Start();
    ASSERT_FALSE(window.empty()) << Log();
    EXPECT_EQ(WaitFor(window, screen), screen);
    Run({"xdotool", "key", "--window", window, "F11"});
    EXPECT_EQ(WaitFor(window, portrait), portrait) << Log();
    program.Signal(SIGTERM);
    ASSERT_EQ(program.Wait(30s), 0) << Log();
    EXPECT_NE(ReadFile((dir / "data" / "window.ini").string()).find("fullscreen=0"),
              std::string::npos);

    const fs::path shots = dir / "data/sudoku-pizzeria/screenshots";
    std::error_code error;
    for (const auto& file : fs::directory_iterator(shots, error)) {
        const fs::path copy = fs::path(SP_OUTPUT_DIR) / "real-window" / "fullscreen-1366x768.png";
        fs::create_directories(copy.parent_path());
        fs::copy_file(file.path(), copy, fs::copy_options::overwrite_existing);
    }
}

}  // namespace
