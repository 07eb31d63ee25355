// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop program: the game in a window with real input and sound, or
// headless under a script (--headless --script FILE).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameContext.h"
#include "app/Identity.h"
#include "app/Main.h"
#include "app/script/ScriptRunner.h"
#include "backend/sdl/DesktopLoop.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/MessageBox.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/PreparedRasters.h"
#include "backend/sdl/SdlAudioOutput.h"
#include "backend/sdl/SdlClipboard.h"
#include "backend/sdl/SdlLibrary.h"
#include "backend/sdl/SdlWindow.h"
#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "platform/AppInfo.h"
#include "platform/AssetLocation.h"
#include "platform/Clipboard.h"
#include "platform/FileAppEventsClient.h"
#include "platform/FrameClock.h"
#include "platform/HomeDirectory.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StoreLocation.h"
#include "platform/StoreLock.h"
#include "platform/Translate.h"
#include "programs/command-line/CommandLine.h"
#include "puzzle/CustomPuzzle.h"

#ifndef SP_FONT_ASSET
#define SP_FONT_ASSET ""
#endif

namespace {

constexpr const char* USAGE =
    "Usage: sudoku-pizzeria [options]\n"
    "  --store PATH        keep the saved progress in PATH (or SUDOKU_PIZZERIA_STORE)\n"
    "  --seed N            seed the game's random source (the same puzzles every time)\n"
    "  --screenshot PATH   write a PNG of the first frames to PATH and quit\n"
    "  --headless --script FILE|-\n"
    "                      run the game without a window from a script (see README);\n"
    "                      progress stays in memory unless --store is given\n"
    "  --size WxH          the headless screen in pixels (default 540x960), or the window's\n"
    "                      size (default: as large as the display allows, or as last left)\n"
    "  --puzzle LINE       play your own puzzle: 81 tiles, 1-9, and 0 or . for empty;\n"
    "                      it replaces a different custom pizza in progress\n"
    "  --dev               development mode: usage events are not recorded\n"
    "  --no-analytics      record no usage events (same as SUDOKU_PIZZERIA_NO_ANALYTICS=1)\n"
    "  --version           print the version and the licence and quit\n"
    "  -h, --help          print this and quit\n"
    "An option's value follows it or an equals sign (--seed=7); -- ends the options.\n"
    "Keys: Escape back, F11 fullscreen, F12 screenshot (saved in the data directory).\n";

struct Options {
    std::optional<std::string> store;
    std::optional<uint64_t> seed;
    std::string screenshot;
    bool headless = false;
    std::optional<std::string> script;
    int width = 540;
    int height = 960;
    bool sizeGiven = false;
    bool dev = false;
    bool noAnalytics = false;
    // Checked while the command line is read: a refused puzzle ends there.
    std::optional<CustomPuzzle::Checked> puzzle;
};

bool EnvFlag(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

bool ParseSeed(const std::string& text, uint64_t& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 19) {
        return false;
    }
    out = std::stoull(text);
    return true;
}

// WIDTHxHEIGHT and nothing after it: "540x960x3" is no size.
bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%n", &w, &x, &h, &used) != 3 || x != 'x' ||
        static_cast<size_t>(used) != text.size() || w < 16 || h < 16 || w > 8192 || h > 8192) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "sudoku-pizzeria: %s\n%s", message.c_str(), USAGE);
    return 2;
}

// Answers -1 to go on, or the exit status.
int Parse(const std::vector<std::string>& args, Options& options) {
    const CommandLine::Parsed parsed = CommandLine::Parse(args, {{"store", "a file path"},
                                                                 {"seed", "a number"},
                                                                 {"screenshot", "a file path"},
                                                                 {"headless", ""},
                                                                 {"script", "a file path or -"},
                                                                 {"size", "WIDTHxHEIGHT"},
                                                                 {"puzzle", "a line of 81 tiles"},
                                                                 {"dev", ""},
                                                                 {"no-analytics", ""}});
    if (!parsed.error.empty()) {
        return Fail(parsed.error);
    }
    if (parsed.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (parsed.version) {
        std::fputs(CommandLine::VersionText(Identity::PRODUCT_NAME).c_str(), stdout);
        return 0;
    }
    if (!parsed.operands.empty()) {
        return Fail("unexpected argument '" + parsed.operands[0] + "'");
    }
    for (const auto& [name, value] : parsed.options) {
        if (name == "store") {
            options.store = value;
        } else if (name == "screenshot") {
            options.screenshot = value;
        } else if (name == "seed") {
            uint64_t seed = 0;
            if (!ParseSeed(value, seed)) {
                return Fail("--seed wants a whole number, not '" + value + "'");
            }
            options.seed = seed;
        } else if (name == "headless") {
            options.headless = true;
        } else if (name == "script") {
            options.script = value;
        } else if (name == "size") {
            if (!ParseSize(value, options.width, options.height)) {
                return Fail("--size wants WIDTHxHEIGHT in pixels, 16 to 8192, not '" + value + "'");
            }
            options.sizeGiven = true;
        } else if (name == "puzzle") {
            CustomPuzzle::Checked checked = CustomPuzzle::Check(value);
            if (checked.problem) {
                // The entry screen's own words; no usage, the line is the fault.
                std::fprintf(stderr, "sudoku-pizzeria: %s\n", checked.message.c_str());
                return 2;
            }
            options.puzzle = std::move(checked);
        } else if (name == "dev") {
            options.dev = true;
        } else if (name == "no-analytics") {
            options.noAnalytics = true;
        }
    }
    if (options.headless != options.script.has_value()) {
        return Fail("--headless and --script go together");
    }
    options.noAnalytics = options.noAnalytics || EnvFlag("SUDOKU_PIZZERIA_NO_ANALYTICS");
    return -1;
}

// The game's first screen: the home screen, or the puzzle of --puzzle.
void ChooseFirstScreen(const Options& options, GameContext::Options& gameOptions) {
    if (options.puzzle) {
        gameOptions.firstScreen = [puzzle = *options.puzzle](Services& services) {
            content::PlayFirst(services, puzzle);
        };
    }
}

// The game's font, linked from the asset folder, else the fallback.
std::string FontFile(const std::string& assets) {
    std::string font = std::string(SP_FONT_ASSET).empty() ? "" : assets + "/" + SP_FONT_ASSET;
    if (font.empty() || !std::filesystem::is_regular_file(font)) {
        platform::Log::Warning("The game's font " + font + " is missing; using the fallback");
        return SP_FALLBACK_FONT;
    }
    return font;
}

// The folder of the game's pictures and sounds, or none (said on standard
// error) when it is nowhere to be found.
std::optional<std::string> FindAssets() {
    try {
        std::string assets = Identity::AssetsDirectory();
        platform::Log::Info("Assets from " + assets);
        return assets;
    } catch (const platform::AssetLocation::MissingError& missing) {
        std::fprintf(stderr, "sudoku-pizzeria: %s\n", missing.what());
        return std::nullopt;
    }
}

// Another copy of the game writes this store: running beside it would
// overwrite what it saves, and it would overwrite ours.
int AlreadyRunning(const platform::StoreLock& lock) {
    std::fprintf(stderr,
                 "sudoku-pizzeria: the game is already running with this progress (%s); switch "
                 "to its window, or close it before starting another.\n",
                 lock.Reason().c_str());
    return 1;
}

// The game without a window, driven by a script on a manual clock.
int RunHeadless(const Options& options) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (*options.script != "-") {
        // A folder opens as a stream that cannot be read from.
        if (!std::filesystem::is_directory(*options.script)) {
            file.open(*options.script);
        }
        if (!file.is_open() || !file) {
            std::fprintf(stderr, "sudoku-pizzeria: cannot read the script '%s'\n",
                         options.script->c_str());
            return 2;
        }
        script = &file;
    }
    const std::optional<std::string> assets = FindAssets();
    if (!assets) {
        return 1;
    }
    engine::sdl::SdlLibrary sdl;
    engine::sdl::OffscreenTarget target(options.width, options.height);
    if (!target.ok()) {
        std::fprintf(stderr, "sudoku-pizzeria: no offscreen renderer\n");
        return 1;
    }
    engine::sdl::DrawListRenderer renderer(target, *assets, FontFile(*assets));
    std::optional<platform::StoreLock> lock;
    std::optional<platform::SqlitePreferenceStore> store;
    GameContext::Options gameOptions = content::GameOptions(*assets);
    if (options.store) {
        lock.emplace(Identity::StorePath(options.store));
        if (lock->InUse()) {
            return AlreadyRunning(*lock);
        }
        store.emplace(Identity::StorePath(options.store));
        gameOptions.store = &*store;
    }
    gameOptions.seed = options.seed;
    ChooseFirstScreen(options, gameOptions);
    gameOptions.measurer = renderer.TextMeasurer();
    gameOptions.preparer = renderer.Preparer();
    gameOptions.localeDir = platform::LocaleDirectory();
    GameContext context(std::move(gameOptions));

    int status = 0;
    {
        engine::Scene scene(options.width, options.height);
        platform::ManualClock clock;
        Main::CreateRoot(context);
        // After a resize the shots come from a target of the new size; the
        // first renderer stays, as the game measures its texts with it.
        std::optional<engine::sdl::OffscreenTarget> resizedTarget;
        std::optional<engine::sdl::DrawListRenderer> resizedRenderer;
        ScriptRunner::Hooks hooks;
        hooks.resize = [&](int width, int height) {
            resizedRenderer.reset();
            resizedTarget.emplace(width, height);
            if (resizedTarget->ok()) {
                resizedRenderer.emplace(*resizedTarget, *assets, FontFile(*assets));
            }
        };
        hooks.shot = [&](const std::string& path) {
            if (resizedTarget) {
                if (!resizedRenderer) {
                    return false;
                }
                resizedRenderer->Render(scene.BuildDrawList(), resizedTarget->height(),
                                        engine::Color{0, 0, 0, 1});
                return resizedTarget->SavePng(path);
            }
            renderer.Render(scene.BuildDrawList(), target.height(), engine::Color{0, 0, 0, 1});
            return target.SavePng(path);
        };
        ScriptRunner runner(scene, clock, hooks);
        runner.Frame();
        status = runner.Run(*script, std::cout, std::cerr);
    }
    return status;
}

int RunWindow(const Options& options, std::chrono::steady_clock::time_point started) {
    // The player's progress; a damaged or unwritable file is dealt with (and
    // reported) by the store itself, so the game always starts.
    platform::StoreLock lock(Identity::StorePath(options.store));
    if (lock.InUse()) {
        lock.AskHolderToShow();
        engine::sdl::ShowMessageBox(Identity::PRODUCT_NAME,
                                    std::string(Identity::PRODUCT_NAME) +
                                        " is already running. Switch to its window to go on "
                                        "playing.");
        return AlreadyRunning(lock);
    }
    // Opening the store (a new one is written through to the disk) needs
    // none of the rest: it opens while the display and the sound are set up.
    std::optional<platform::SqlitePreferenceStore> store;
    std::future<void> storeOpened =
        std::async(std::launch::async,
                   [&store, path = Identity::StorePath(options.store)] { store.emplace(path); });
    const std::optional<std::string> assets = FindAssets();
    if (!assets) {
        return 1;
    }

    engine::sdl::SdlLibrary sdl;
    // The desktop's clipboard, for a pasted puzzle; it lives as long as the
    // program, as the game that reads it does.
    static engine::sdl::SdlClipboard clipboard;
    platform::Clipboard::Install(&clipboard);
    std::string error;
    engine::sdl::SdlWindow::Options windowOptions;
    windowOptions.iconPath = *assets + "/sprites/app_icon.svg";
    // The window's size and place are the game's own, not progress: a file
    // beside the store, which its lock keeps to one game.
    const std::string placementFile =
        (std::filesystem::path(Identity::StorePath(options.store)).parent_path() / "window.ini")
            .string();
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.fitDisplay = !options.sizeGiven;
    if (windowOptions.fitDisplay) {
        windowOptions.remembered = engine::sdl::WindowPlacement::Read(placementFile);
    }
    // Opening the window and its renderer takes about as long as the first
    // screen's pictures take to rasterise, and neither needs the other: the
    // screen is built first, at the size the window will have, and its
    // pictures are rasterised on threads of their own while the window
    // opens. Its texts are measured meanwhile by a renderer without a
    // window, which measures as the window's does. (A window that opens at
    // another size rasterises its own, as it always did.)
    int width = options.width, height = options.height;
    if (!engine::sdl::SdlWindow::ExpectedPixelSize(windowOptions, width, height)) {
        width = options.width;
        height = options.height;
    }
    engine::sdl::OffscreenTarget measuringTarget(1, 1);
    if (!measuringTarget.ok()) {
        std::fprintf(stderr, "sudoku-pizzeria: no offscreen renderer\n");
        return 1;
    }
    std::optional<engine::sdl::DrawListRenderer> measuring;
    measuring.emplace(measuringTarget.renderer(), *assets, FontFile(*assets));
    std::unique_ptr<engine::sdl::SdlWindow> window;
    std::optional<engine::sdl::DrawListRenderer> renderer;
    engine::Text::Measurer measure = measuring->TextMeasurer();
    auto audio = engine::sdl::SdlAudioOutput::Open();

    GameContext::Options gameOptions = content::GameOptions(*assets);
    storeOpened.get();
    gameOptions.store = &*store;
    gameOptions.seed = options.seed;
    ChooseFirstScreen(options, gameOptions);
    gameOptions.measurer = [&measure](std::string_view text, std::string_view font, float size,
                                      float wrapWidth) {
        return measure(text, font, size, wrapWidth);
    };
    // What the first screen asks to prepare before the window exists is
    // left to its own draw: the pictures it needs are prepared below.
    gameOptions.preparer = [&renderer](const engine::DrawList& soon) {
        if (renderer) {
            renderer->Prepare(soon);
        }
    };
    gameOptions.localeDir = platform::LocaleDirectory();
    gameOptions.audio = audio.get();
    if (!options.noAnalytics) {
        gameOptions.appEvents = std::make_unique<platform::FileAppEventsClient>(
            Identity::UserDataDirectory() + "/events.jsonl", platform::MainThreadQueue::Shared());
    }
    GameContext context(std::move(gameOptions));

    engine::Scene scene(width, height);
    engine::Ref<Main> root = Main::CreateRoot(context);
    engine::sdl::DesktopLoop::FirstFrame firstFrame =
        engine::sdl::DesktopLoop::StepFirstFrame(scene);
    auto prepared = std::make_unique<engine::sdl::PreparedRasters>(
        measuring->RastersFor(firstFrame.list, width, height));

    window = engine::sdl::SdlWindow::Open(windowOptions, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    renderer.emplace(window->renderer(), *assets, FontFile(*assets));
    measure = renderer->TextMeasurer();
    measuring.reset();
    renderer->textures().UsePrepared(prepared.get());

    engine::sdl::DesktopLoop::Options loopOptions;
    loopOptions.firstFrame = std::move(firstFrame);
    loopOptions.firstFrameWaits = [&prepared] { return !prepared->Done(); };
    loopOptions.screenshotPath = options.screenshot;
    loopOptions.screenshotDirectory = Identity::UserDataDirectory() + "/screenshots";
    loopOptions.onFirstFrame = [started, &renderer, &prepared] {
        // What the first frame did not take is of no more use.
        renderer->textures().UsePrepared(nullptr);
        prepared.reset();
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - started)
                      .count();
        platform::Log::Info("First frame after " + std::to_string(ms) + " ms");
    };
    loopOptions.onBack = [root] {
        if (root) {
            root->Back();
        }
    };
    // A second start on this store asks for this window.
    loopOptions.showRequested = [&lock] { return lock.TakeShowRequest(); };
    engine::sdl::DesktopLoop loop(*window, *renderer, scene, loopOptions);
    const int status = loop.Run();
    if (!window->Placement().Write(placementFile)) {
        platform::Log::Warning("The window's size could not be kept in " + placementFile);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    Options options;
    if (int status = Parse(std::vector<std::string>(argv + 1, argv + argc), options); status >= 0) {
        return status;
    }
    platform::AppInfo::SetDevelopmentMode(options.dev);
    // A write past the file size limit (ulimit -f, a quota) would otherwise
    // end the game on the spot; ignored, it fails like a full disk, which
    // the store survives and tells the player about.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return options.headless ? RunHeadless(options) : RunWindow(options, started);
    } catch (const platform::HomeDirectory::MissingError& error) {
        std::fprintf(stderr, "sudoku-pizzeria: %s\n", error.what());
        return 2;
    }
}
