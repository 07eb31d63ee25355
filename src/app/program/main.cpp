// The desktop program: a window showing the scene, real input and sound.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/Identity.h"
#include "app/TestScene.h"
#include "backend/sdl/DesktopLoop.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/SdlAudioOutput.h"
#include "backend/sdl/SdlLibrary.h"
#include "backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "platform/AppEventsClient.h"
#include "platform/AppInfo.h"
#include "platform/AssetLocation.h"
#include "platform/FileAppEventsClient.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StoreLocation.h"
#include "stats/Analytics.h"

#ifndef SP_FONT_ASSET
#define SP_FONT_ASSET ""
#endif
#ifndef SP_TEST_SCENE_ASSETS
// Has to be a string literal: main joins it to "/" by placing the two side by side, which a
// variable would not allow.
#define SP_TEST_SCENE_ASSETS "test-scene"
#endif

namespace {

constexpr const char* USAGE =
    "Usage: sudoku-pizzeria [options]\n"
    "  --screenshot PATH   write a PNG of the first frames to PATH and quit\n"
    "  --store PATH        keep the saved progress in PATH (or SUDOKU_PIZZERIA_STORE)\n"
    "  --dev               development mode: usage events are not recorded\n"
    "  --no-analytics      record no usage events (same as SUDOKU_PIZZERIA_NO_ANALYTICS=1)\n"
    "  --version           print the version and quit\n"
    "  --help              print this and quit\n"
    "Keys: F11 fullscreen, F12 screenshot (saved in the data directory).\n";

// What Parse collects for main. An unset store leaves the choice of path to Identity::StorePath,
// and screenshot stays empty unless the option is given.
struct Options {
    std::optional<std::string> store;
    std::string screenshot;
    bool dev = false;
    bool noAnalytics = false;
};

// Unset, empty and exactly "0" mean off; anything else means on, so "1" but also "false" or "00"
// turn the flag on.
bool EnvFlag(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

// Answers -1 to go on, or the exit status.
int Parse(std::vector<std::string> args, Options& options) {
    try {
        // Goes first because the loop below has no branch for --store: the option must be out of
        // args by then, or it would be refused as unknown. That is also why args is a copy.
        options.store = platform::StoreLocation::TakeOption(args);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "sudoku-pizzeria: %s\n%s", error.what(), USAGE);
        return 2;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The second condition keeps ++i inside the list. With {"--screenshot", "a.png"}, i moves
        // from 0 to 1 to read the path and the loop then ends; a trailing --screenshot without a
        // path falls through to the unknown-option error.
        if (arg == "--screenshot" && i + 1 < args.size()) {
            options.screenshot = args[++i];
        } else if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--no-analytics") {
            options.noAnalytics = true;
        } else if (arg == "--version") {
            // Returns at once, so what follows is not looked at: "--version --bogus" exits with 0,
            // while "--bogus --version" exits with 2.
            std::printf("%s %s\n", Identity::PRODUCT_NAME, platform::AppInfo::Version().c_str());
            return 0;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "sudoku-pizzeria: unknown option '%s'\n%s", arg.c_str(), USAGE);
            return 2;
        }
    }
    // Either source can switch recording off, and neither can switch it back on once the other
    // has.
    options.noAnalytics = options.noAnalytics || EnvFlag("SUDOKU_PIZZERIA_NO_ANALYTICS");
    return -1;
}

// The game's font, linked from the asset folder, else the fallback.
std::string FontFile(const std::string& assets) {
    std::string font = std::string(SP_FONT_ASSET).empty() ? "" : assets + "/" + SP_FONT_ASSET;
    // The check follows symbolic links, so a link whose target is gone counts as missing and gives
    // the fallback font.
    if (font.empty() || !std::filesystem::is_regular_file(font)) {
        platform::Log::Warning("The game's font " + font + " is missing; using the fallback");
        return SP_FALLBACK_FONT;
    }
    return font;
}

}  // namespace

// Starts things in the order they depend on each other: options, store, events, assets, window,
// renderer, scene, loop. The locals are destroyed in reverse, so the scene goes before the
// renderer, the renderer before the window, and the window before the SDL library; keep the
// declarations in this order.
int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    Options options;
    // Parse answers -1 to go on, so 0 and above end the program here, before the store or a window
    // is opened.
    if (int status = Parse({argv + 1, argv + argc}, options); status >= 0) {
        return status;
    }
    // The player's progress; a damaged or unwritable file is dealt with (and
    // reported) by the store itself, so the game always starts.
    platform::SqlitePreferenceStore store(Identity::StorePath(options.store));
    platform::PreferenceStore::Use useStore(store);
    platform::AppInfo::SetDevelopmentMode(options.dev);
    if (!options.noAnalytics) {
        // Installed before Analytics::StartService below, so that the service finds the client in
        // place when it starts.
        platform::AppEventsClient::SetShared(std::make_unique<platform::FileAppEventsClient>(
            Identity::UserDataDirectory() + "/events.jsonl", platform::MainThreadQueue::Shared()));
    }

    std::string assets;
    try {
        assets = Identity::AssetsDirectory();
    } catch (const platform::AssetLocation::MissingError& missing) {
        std::fprintf(stderr, "sudoku-pizzeria: %s\n", missing.what());
        return 1;
    }
    platform::Log::Info("Assets from " + assets);

    engine::sdl::SdlLibrary sdl;
    std::string error;
    auto window = engine::sdl::SdlWindow::Open({}, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto audio = engine::sdl::SdlAudioOutput::Open();
    engine::sdl::DrawListRenderer renderer(window->renderer(), assets, FontFile(assets));
    int width = 0, height = 0;
    window->PixelSize(width, height);
    engine::Scene scene(width, height);
    // Set before TestScene::Build, so that the texts it creates can be measured with the
    // renderer's font.
    engine::Text::SetMeasurer(renderer.TextMeasurer());
    scene.SetTargetFrameRate(60);

    engine::SceneObject::Create("Audio")->AddComponent<AudioManager>(audio->CreatePlayer(),
                                                                     audio->CreatePlayer());
    Analytics::StartService();
    TestScene::Build(scene, assets + "/" SP_TEST_SCENE_ASSETS);

    engine::sdl::DesktopLoop::Options loopOptions;
    loopOptions.screenshotPath = options.screenshot;
    loopOptions.screenshotDirectory = Identity::UserDataDirectory() + "/screenshots";
    // Captures the start time by value, taken on main's first line, so the logged figure covers
    // the whole start-up and not just the loop.
    loopOptions.onFirstFrame = [started] {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - started)
                      .count();
        platform::Log::Info("First frame after " + std::to_string(ms) + " ms");
    };
    engine::sdl::DesktopLoop loop(*window, renderer, scene, loopOptions);
    int status = loop.Run();
    // The measurer comes from the renderer, a local that is about to be destroyed, while the
    // setting is shared by all texts; clearing it leaves nothing pointing at a dead renderer.
    engine::Text::SetMeasurer(nullptr);
    return status;
}
