// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the desktop window opens: the size chosen for a display, a
// remembered window that still fits (or no longer does), and the file that
// keeps it between starts.
#include "backend/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace {

using engine::sdl::WindowPlacement;
using Area = WindowPlacement::Area;

struct Case {
    const char* name;
    std::vector<Area> usable;
    std::optional<WindowPlacement> remembered;
    WindowPlacement expected;
};

TEST(WindowPlacementTest, OpensAsLargeAPortraitWindowAsTheDisplayAllowsOrAsItWasLeft) {
    const WindowPlacement leftOnSecond{1500, 30, 540, 960, false};
    const Case cases[] = {
        // A laptop: 540 x 960 would be cut off above and below.
        {"1366x768", {{0, 0, 1366, 768}}, std::nullopt, {478, 40, 409, 727, false}},
        {"1920x1080", {{0, 0, 1920, 1080}}, std::nullopt, {667, 40, 585, 1040, false}},
        {"2560x1440", {{0, 0, 2560, 1440}}, std::nullopt, {886, 40, 787, 1399, false}},
        // Too low for 9:16 at the minimum width: the minimum width, the
        // display's height.
        {"800x600", {{0, 0, 800, 600}}, std::nullopt, {240, 40, 320, 560, false}},
        {"below the minimum", {{0, 0, 300, 400}}, std::nullopt, {0, 0, 320, 480, false}},
        {"a panel on top", {{0, 27, 1366, 741}}, std::nullopt, {486, 67, 394, 700, false}},
        {"the primary display counts",
         {{1920, 0, 1366, 768}, {0, 0, 1920, 1080}},
         std::nullopt,
         {2398, 40, 409, 727, false}},
        // Left on a display that is gone, or larger than the one now
        // there: fresh, but fullscreen as the player had it.
        {"remembered no longer fits",
         {{0, 0, 1366, 768}},
         WindowPlacement{1500, 30, 540, 960, true},
         {478, 40, 409, 727, true}},
        {"remembered taller than the display",
         {{0, 0, 1366, 768}},
         WindowPlacement{10, 0, 540, 960, false},
         {478, 40, 409, 727, false}},
        {"remembered below the minimum",
         {{0, 0, 1920, 1080}},
         WindowPlacement{10, 10, 100, 100, false},
         {667, 40, 585, 1040, false}},
        {"remembered fits the second display",
         {{0, 0, 1366, 768}, {1366, 0, 1920, 1080}},
         leftOnSecond,
         leftOnSecond},
        {"remembered landscape and fullscreen",
         {{0, 0, 1920, 1080}},
         WindowPlacement{100, 100, 1280, 720, true},
         {100, 100, 1280, 720, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowPlacement chosen = WindowPlacement::Choose(c.usable, c.remembered);
        EXPECT_EQ(chosen.x, c.expected.x);
        EXPECT_EQ(chosen.y, c.expected.y);
        EXPECT_EQ(chosen.width, c.expected.width);
        EXPECT_EQ(chosen.height, c.expected.height);
        EXPECT_EQ(chosen.fullscreen, c.expected.fullscreen);
        const Area& area = c.usable.front();
        if (!c.remembered || chosen != *c.remembered) {
            // A fresh window and its title bar fit the display, unless the
            // display is below the minimum.
            if (area.width >= WindowPlacement::MIN_WIDTH &&
                area.height >= WindowPlacement::MIN_HEIGHT + WindowPlacement::FRAME_ALLOWANCE) {
                EXPECT_GE(chosen.y - WindowPlacement::FRAME_ALLOWANCE, area.y);
                EXPECT_LE(chosen.y + chosen.height, area.y + area.height);
                EXPECT_LE(chosen.x + chosen.width, area.x + area.width);
            }
            EXPECT_LT(chosen.width, chosen.height) << "portrait";
        }
    }
}

class WindowPlacementFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("sp-window-placement-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "window.ini").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(WindowPlacementFileTest, KeepsTheWindowBetweenStartsAndForgetsAWindowItCannotRead) {
    EXPECT_FALSE(WindowPlacement::Read(path)) << "no file yet";
    const WindowPlacement left{-20, 35, 1280, 720, true};
    ASSERT_TRUE(left.Write(path));
    EXPECT_EQ(WindowPlacement::Read(path), left);
    const WindowPlacement again{0, 0, 540, 960, false};
    ASSERT_TRUE(again.Write(path));
    EXPECT_EQ(WindowPlacement::Read(path), again) << "the file replaced whole";

    for (const char* text :
         {"", "[window]\nx=1\ny=2\nwidth=540\n", "x=1\ny=2\nwidth=540\nheight=tall\nfullscreen=0\n",
          "x=1\ny=2\nwidth=0\nheight=960\nfullscreen=0\n"}) {
        SCOPED_TRACE(text);
        std::ofstream(path, std::ios::trunc) << text;
        EXPECT_FALSE(WindowPlacement::Read(path));
    }
    EXPECT_FALSE(WindowPlacement{}.Write((dir / "missing" / "window.ini").string()))
        << "a folder that is not there";
}

}  // namespace
