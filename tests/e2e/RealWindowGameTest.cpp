// The shipped program in a real X window under Xvfb: a click with xdotool
// on the splash screen's sound button, then a closed window, and what the
// store holds afterwards.
#include <gtest/gtest.h>
#include <poll.h>

#include <cstdio>
#include <filesystem>

#include "Process.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class RealWindowGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::OnPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
        }
        ASSERT_TRUE(e2e::OnPath("xdotool")) << "xdotool is missing (Debian package xdotool)";
        dir = fs::temp_directory_path() / ("sp-e2e-window-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb = e2e::Child({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                           "1080x1920x24", "-nolisten", "tcp", "-noreset"},
                          {}, (dir / "xvfb.log").string());
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 15000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') {
                break;
            }
            number += c;
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << e2e::ReadFile((dir / "xvfb.log").string());
        display = ":" + number;
    }
    void TearDown() override {
        program = e2e::Child();
        xvfb = e2e::Child();
        if (!dir.empty() && !HasFailure()) {
            fs::remove_all(dir);
        }
    }
    std::vector<std::string> Env() const {
        return {"DISPLAY=" + display, "XDG_DATA_HOME=" + (dir / "data").string(),
                "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=detect_leaks=0"};
    }
    std::string Run(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
        const std::string out = (dir / "command.out").string();
        fs::remove(out);
        e2e::Child child(args, Env(), out, input);
        EXPECT_EQ(child.Wait(30s), 0) << args[0] << ": " << e2e::ReadFile(out);
        return e2e::ReadFile(out);
    }
    bool WaitForLog(const std::string& text) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < end) {
            if (e2e::ReadFile((dir / "program.log").string()).find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    fs::path dir;
    std::string display;
    e2e::Child xvfb, program;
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
    program = e2e::Child({SP_PROGRAM, "--store", store}, Env(), (dir / "program.log").string());
    ASSERT_TRUE(WaitForLog("First frame after")) << e2e::ReadFile((dir / "program.log").string());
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
    EXPECT_EQ(noAudio, 1) << e2e::ReadFile((dir / "program.log").string());

    program.Signal(SIGTERM);  // what closing the window sends
    ASSERT_EQ(program.Wait(30s), 0) << e2e::ReadFile((dir / "program.log").string());
    platform::Log::Capture quiet;
    platform::SqlitePreferenceStore saved(store);
    EXPECT_EQ(saved.GetInt("NO_AUDIO"), 1);
    EXPECT_TRUE(saved.HasKey("topping")) << "the quit saved the records";
    EXPECT_TRUE(saved.HasKey("highscore"));
}

}  // namespace
