// The test scene in a real X window (the render-scene tool's window mode):
// a virtual X server (Xvfb), real pointer input from xdotool, and the tool's
// own log of the pointer events its scene received. Then its screenshot key,
// compared with the offscreen render of the same scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "PictureDifference.h"
#include "programs/render-scene/TestScene.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::Child;
using test_support::OnPath;
using test_support::ReadFile;

class RealWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb; scripts/setup installs "
                            "it): the real-window test cannot run here";
        }
        ASSERT_TRUE(OnPath("xdotool")) << "xdotool is missing (Debian package xdotool)";
        dir = fs::temp_directory_path() / ("sp-real-window-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        log = dir / "program.log";

        display = test_support::StartXvfb(xvfb, dir / "xvfb.log");
        ASSERT_FALSE(display.empty()) << "Xvfb gave no display: " << ReadFile(dir / "xvfb.log");
    }

    void TearDown() override {
        program = Child();
        xvfb = Child();
        if (!dir.empty() && !HasFailure()) {
            fs::remove_all(dir);
        }
    }

    std::vector<std::string> Env() const {
        return {"DISPLAY=" + display, "XDG_DATA_HOME=" + (dir / "data").string(),
                "SDL_AUDIODRIVER=dummy",
                // In the sanitizer build, the session bus and X libraries keep
                // small allocations until exit that are not ours to free;
                // every other sanitizer check stays on.
                "LSAN_OPTIONS=detect_leaks=0"};
    }

    // Runs a command to its end; answers its output.
    std::string Run(const std::vector<std::string>& args) {
        fs::path out = dir / "command.out";
        fs::remove(out);
        Child child(args, Env(), out.string());
        EXPECT_EQ(child.Wait(20s), 0) << args[0] << " " << args[1] << ": " << ReadFile(out);
        return ReadFile(out);
    }

    // Waits until the program's log has a line starting with `prefix`;
    // answers the rest of that line (empty, with a failure, on timeout).
    // Plain text search: std::regex trips the compiler's warnings in the
    // sanitizer build.
    std::string WaitForLog(const std::string& prefix) {
        auto end = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < end) {
            logText = ReadFile(log);
            std::stringstream lines(logText);
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind(prefix, 0) == 0) {
                    return line.substr(prefix.size());
                }
            }
            std::this_thread::sleep_for(20ms);
        }
        ADD_FAILURE() << "no log line starting with " << prefix << " in:\n" << logText;
        return {};
    }

    fs::path dir, log;
    std::string display, logText;
    Child xvfb, program;
};

TEST_F(RealWindowTest, PointerEventsArriveWhereSentAndTheScreenshotShowsTheScene) {
    program =
        Child({SP_PROGRAM, "--window", "--font", sdltest::ProgramFont()}, Env(), log.string());
    ASSERT_TRUE(program.started());
    std::string target = WaitForLog("[INFO] [Probe] target ");
    int cx = 0, cy = 0, padWidth = 0, padHeight = 0;
    ASSERT_EQ(std::sscanf(target.c_str(), "%d %d %d %d", &cx, &cy, &padWidth, &padHeight), 4)
        << target;
    WaitForLog("[INFO] First frame after ");

    std::string window = Run({"xdotool", "search", "--sync", "--name", "Sudoku Pizzeria"});
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());
    std::string geometry = Run({"xdotool", "getwindowgeometry", window});
    size_t at = geometry.find("Geometry: ");
    int width = 0, height = 0;
    ASSERT_TRUE(at != std::string::npos &&
                std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &width, &height) == 2)
        << geometry;
    ASSERT_EQ(width, TestScene::WIDTH);
    ASSERT_EQ(height, TestScene::HEIGHT);

    // The screenshot key, before any input changes the pad.
    Run({"xdotool", "key", "--window", window, "F12"});
    WaitForLog("[INFO] Screenshot written to ");

    // A click on the pad, 40 pixels right of and 30 below its centre. The
    // scene counts y upwards from the bottom; X counts it down from the top.
    const int x = cx + 40, yDown = height - cy + 30;
    Run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(yDown),
         "click", "1"});
    char where[64];
    std::snprintf(where, sizeof where, " %d %d Pad", x, height - yDown);
    WaitForLog("[INFO] [Probe] click ");
    EXPECT_NE(logText.find(std::string("[Probe] down") + where), std::string::npos) << logText;
    EXPECT_NE(logText.find(std::string("[Probe] up") + where), std::string::npos) << logText;
    EXPECT_NE(logText.find(std::string("[Probe] click") + where), std::string::npos) << logText;

    // A drag across the pad: begins, follows, ends, and is no click.
    Run({"xdotool", "mousemove", "--window", window, std::to_string(cx - 100),
         std::to_string(height - cy)});
    Run({"xdotool", "mousedown", "1"});
    for (int step = 1; step <= 5; ++step) {
        Run({"xdotool", "mousemove", "--window", window, std::to_string(cx - 100 + 40 * step),
             std::to_string(height - cy)});
    }
    Run({"xdotool", "mouseup", "1"});
    WaitForLog("[INFO] [Probe] end-drag ");
    EXPECT_NE(logText.find("[Probe] begin-drag"), std::string::npos);
    char dragEnd[64];
    std::snprintf(dragEnd, sizeof dragEnd, "[Probe] end-drag %d %d Pad", cx + 100, cy);
    EXPECT_NE(logText.find(dragEnd), std::string::npos) << logText;
    size_t clicks = 0;
    for (size_t p = logText.find("[Probe] click"); p != std::string::npos;
         p = logText.find("[Probe] click", p + 1)) {
        ++clicks;
    }
    EXPECT_EQ(clicks, 1u) << "the drag must not also click";

    // A closed window ends the program cleanly.
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(30s), 0) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find("[Probe] quit"), std::string::npos) << "the scene heard no quit";

    std::string shot = WaitForLog("[INFO] Screenshot written to ");
    // The window's renderer may differ from the software one in edge
    // antialiasing; the picture must still be the scene.
    EXPECT_LT(sdltest::DifferenceFromTheScene(shot), 0.02) << shot;
}

}  // namespace
