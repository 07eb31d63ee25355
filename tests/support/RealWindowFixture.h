// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tests that open real windows: a virtual X server (Xvfb) of their own,
// a scratch folder, and the environment a program on that display needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/ChildProcess.h"

namespace test_support {

class RealWindowFixture : public ::testing::Test {
  protected:
    // The scratch folder is <temp>/<folder>-<pid>, kept when the test fails;
    // the virtual screen is `screen` pixels (WIDTHxHEIGHT).
    explicit RealWindowFixture(std::string folder, std::string screen = "1080x1920")
        : _folder(std::move(folder)), _screen(std::move(screen)) {}

    // Skips without Xvfb; xdotool, which drives the windows, must be there.
    void SetUp() override {
        if (!OnPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb; scripts/setup installs "
                            "it): the real-window test cannot run here";
        }
        ASSERT_TRUE(OnPath("xdotool")) << "xdotool is missing (Debian package xdotool)";
        dir = std::filesystem::temp_directory_path() / (_folder + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        display = StartXvfb(xvfb, dir / "xvfb.log", _screen);
        ASSERT_FALSE(display.empty()) << "Xvfb gave no display: " << ReadFile(dir / "xvfb.log");
    }

    // The program goes before the server it draws on.
    void TearDown() override {
        program = Child();
        xvfb = Child();
        if (!dir.empty() && !HasFailure()) {
            std::filesystem::remove_all(dir);
        }
    }

    // A program on the virtual display, with its data under the scratch
    // folder and no sound device.
    std::vector<std::string> Env() const {
        return {"DISPLAY=" + display, "XDG_DATA_HOME=" + (dir / "data").string(),
                "SDL_AUDIODRIVER=dummy",
                // In the sanitizer build, the session bus and X libraries keep
                // small allocations until exit that are not ours to free;
                // every other sanitizer check stays on.
                "LSAN_OPTIONS=detect_leaks=0"};
    }

    std::filesystem::path dir;
    std::string display;
    Child xvfb, program;

  private:
    std::string _folder;
    std::string _screen;
};

}  // namespace test_support
