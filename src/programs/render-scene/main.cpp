// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the visual test scene to a PNG without any display, for people to
// look at and to refresh the reference image of the rendering test.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Identity.h"
#include "backend/sdl/DesktopLoop.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SdlLibrary.h"
#include "backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "programs/command-line/CommandLine.h"
#include "programs/render-scene/TestScene.h"
#include "programs/render-scene/TestSceneRender.h"

namespace {

// Turns the command line into either a PNG of the test scene or a live window showing it. main
// starts from defaults, lets the options override them and finds the picture folder before
// drawing. The PNG goes through TestSceneRender, while ShowWindow builds its own scene and hands
// it to DesktopLoop. A bad command line exits with 2, missing assets or a failed window, render or
// save with 1; otherwise the window's loop supplies the status, and a saved PNG gives 0.
constexpr const char* USAGE =
    "Usage: sudoku-pizzeria-render-scene [--out PATH] [--width W] [--height H] [--font FILE]\n"
    "       sudoku-pizzeria-render-scene --window [--font FILE]\n"
    "       sudoku-pizzeria-render-scene -h | --help | --version\n"
    "Draws the test scene offscreen and writes it as a PNG (default: test-scene.png).\n"
    "With --window it shows the scene in a window instead, with real input (its pad\n"
    "logs the pointer events it receives), F12 for a screenshot, until closed.\n"
    "The default size is the scene's own, 540 x 960; the default font is DejaVu Sans,\n"
    "as in the reference image tests/sdl/data/test-scene.png. The scene's pictures\n"
    "come from the game's asset folder (SUDOKU_PIZZERIA_ASSETS, or the one beside\n"
    "the program).\n";

// Takes a decimal number from 16 to 8192 and writes `out` only on success. An empty text leaves
// end at text, and "540px" stops at the p, so both are refused. A number too large for long comes
// back from strtol as its limit, which the range check refuses.
bool ParseSize(const char* text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 16 || value > 8192) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// The scene in a real window: what the real-window test drives.
int ShowWindow(const std::string& font, const std::string& pictures) {
    // Declared first so that it is destroyed last, after the window and the renderer.
    engine::sdl::SdlLibrary sdl;
    std::string error;
    auto window = engine::sdl::SdlWindow::Open({}, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::sdl::DrawListRenderer renderer(window->renderer(), pictures, font);
    int width = 0, height = 0;
    window->PixelSize(width, height);
    engine::Scene scene(width, height);
    // Set before Build and cleared after the loop, because the measurer comes from a renderer that
    // lives only as long as this function.
    engine::Text::SetMeasurer(renderer.TextMeasurer());
    TestScene::Build(scene, pictures);
    engine::sdl::DesktopLoop::Options options;
    options.screenshotDirectory = Identity::UserDataDirectory() + "/screenshots";
    options.onFirstFrame = [] { platform::Log::Info("First frame after start"); };
    engine::sdl::DesktopLoop loop(*window, renderer, scene, options);
    const int status = loop.Run();
    engine::Text::SetMeasurer(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "test-scene.png";
    std::string font = TestSceneRender::DefaultFont();
    int width = TestScene::WIDTH, height = TestScene::HEIGHT;
    bool window = false;
    const CommandLine::Parsed parsed = CommandLine::Parse(
        std::vector<std::string>(argv + 1, argv + argc), {{"out", "a file path"},
                                                          {"font", "a font file"},
                                                          {"width", "a number of pixels"},
                                                          {"height", "a number of pixels"},
                                                          {"window", ""}});
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "render-scene: %s\n%s", parsed.error.c_str(), USAGE);
        return 2;
    }
    // Help and version are answered before operands are looked at.
    if (parsed.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (parsed.version) {
        std::fputs(CommandLine::VersionText("sudoku-pizzeria-render-scene").c_str(), stdout);
        return 0;
    }
    if (!parsed.operands.empty()) {
        std::fprintf(stderr, "render-scene: unexpected argument '%s'\n%s",
                     parsed.operands[0].c_str(), USAGE);
        return 2;
    }
    // The last branch takes whatever is not named above it, which is right only while width and
    // height are the remaining options; a new option needs its own branch before it, or its value
    // is read as the height.
    for (const auto& [name, value] : parsed.options) {
        if (name == "out") {
            out = value;
        } else if (name == "font") {
            font = value;
        } else if (name == "window") {
            window = true;
        } else if (!ParseSize(value.c_str(), name == "width" ? width : height)) {
            std::fprintf(stderr, "render-scene: --%s wants a number of pixels from 16 to 8192\n",
                         name.c_str());
            return 2;
        }
    }
    std::string pictures;
    // Looked up for both modes, so a missing asset folder ends the program before a window opens.
    try {
        pictures = Identity::AssetsDirectory() + "/" SP_TEST_SCENE_ASSETS;
    } catch (const platform::AssetLocation::MissingError& missing) {
        std::fprintf(stderr, "render-scene: %s\n", missing.what());
        return 1;
    }
    if (window) {
        return ShowWindow(font, pictures);
    }
    engine::sdl::OffscreenTarget target(width, height);
    // SavePng runs only after a successful render, so an unusable target writes no file.
    if (!TestSceneRender::Render(target, font, TestSceneRender::FRAMES, pictures) ||
        !target.SavePng(out)) {
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
