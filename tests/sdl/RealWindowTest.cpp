// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include "support/RealWindowFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::Child;
using test_support::ReadFile;

class RealWindowTest : public test_support::RealWindowFixture {
  protected:
    RealWindowTest() : RealWindowFixture("sp-real-window") {}

    void SetUp() override {
        RealWindowFixture::SetUp();
        log = dir / "program.log";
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

    fs::path log;
    std::string logText;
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
