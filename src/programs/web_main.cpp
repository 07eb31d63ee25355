// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the browser: the counterpart of main.cpp with the web backend
// (canvas, Pointer Events, Web Audio, localStorage). It starts the game as
// the desktop program does (the same game context, content and Main);
// options come from the page's query instead of the command line:
//   ?seed=N          seed the game's random source
//   ?dev             development mode
//   ?font=fallback   draw with DejaVu Sans, as the desktop's reference pictures are
//   ?scene=test      the renderer's test scene instead of the game, for the
//                    comparison with the desktop renderer
//   ?puzzle=LINE     play one's own puzzle at once, as --puzzle does; a
//                    different custom grid in progress is replaced, since
//                    the address asked for this one. A line the check
//                    refuses shows on the entry screen with its reason.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/AudioManager.h"
#include "app/GameContext.h"
#include "app/Main.h"
#include "app/MainController.h"
#include "backend/web/AssetUrls.h"
#include "backend/web/CanvasRenderer.h"
#include "backend/web/WebAudioOutput.h"
#include "backend/web/WebBackupTransfer.h"
#include "backend/web/WebClipboard.h"
#include "backend/web/WebLibrary.h"
#include "backend/web/WebLoop.h"
#include "backend/web/WebPreferenceStore.h"
#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/ScenePath.h"
#include "platform/AppInfo.h"
#include "platform/Clipboard.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Translate.h"
#include "programs/render-scene/TestScene.h"
#include "puzzle/SudokuGame.h"
#include "screens/board/BoardScreenController.h"
#include "stats/Analytics.h"
#include "widgets/AccessibilityTree.h"

#ifndef SP_ASSETS_DIR
#define SP_ASSETS_DIR SP_SOURCE_DIR "/assets"
#endif

namespace {

// The running scene, for the page's inspection below.
engine::Scene* g_scene = nullptr;
// The running game, for the page tests' look at the grid being played.
engine::Ref<Main> g_root;

std::string Query(const char* name) {
    char* value = sp_page_query(name);
    std::string answer = value;
    std::free(value);
    return answer;
}

bool HasQuery(const char* name) {
    return sp_page_has_query(name) != 0;
}

// The puzzle of ?puzzle=LINE, taken out of the address: the page reloaded
// later (or left and come back to) opens as usual, rather than throwing
// away the custom grid played since.
std::optional<std::string> TakePuzzle() {
    if (!HasQuery("puzzle")) {
        return std::nullopt;
    }
    std::string line = Query("puzzle");
    sp_page_forget_query("puzzle");
    return line;
}

// The seed of ?seed=N; a value that is not a whole number is reported and
// ignored, as the desktop refuses it.
std::optional<uint64_t> Seed() {
    const std::string text = Query("seed");
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19) {
        platform::Log::Warning("?seed wants a whole number, not '" + text + "'; ignored");
        return std::nullopt;
    }
    return std::stoull(text);
}

// Where the files the game names are served (scripts/web lays them out).
engine::web::AssetUrls PageUrls() {
    engine::web::AssetUrls urls;
    urls.Map(SP_ASSETS_DIR, "assets");
    urls.Map(SP_SOURCE_DIR "/tests/sdl/data", "assets/test-scene");
    urls.Map("/fonts", "assets/fonts");
    return urls;
}

// The game's font, or with ?font=fallback the one the reference pictures
// are drawn with.
std::string FontFile() {
    return Query("font") == "fallback" ? "/fonts/DejaVuSans.ttf" : "/fonts/Comfortaa-Bold.woff2";
}

engine::web::WebLoop::Options LoopOptions(double started) {
    engine::web::WebLoop::Options options;
    options.onFirstFrame = [started] {
        auto ms = static_cast<long>(emscripten_get_now() - started);
        platform::Log::Info("First frame after " + std::to_string(ms) + " ms");
    };
    return options;
}

// The renderer's test scene, drawn as the desktop's render-scene tool draws it.
[[noreturn]] void RunTestScene(double started) {
    static engine::web::WebPreferenceStore store;
    static platform::PreferenceStore::Use useStore(store);
    static engine::web::WebAudioOutput audio(PageUrls());
    static engine::web::CanvasRenderer renderer(PageUrls(), SP_ASSETS_DIR, FontFile());
    int packed = sp_page_fit();
    static engine::Scene scene(packed / 65536, packed % 65536);
    g_scene = &scene;
    engine::Text::SetMeasurer(renderer.TextMeasurer());
    scene.SetTargetFrameRate(60);
    engine::SceneObject::Create("Audio")->AddComponent<AudioManager>(audio.CreatePlayer(),
                                                                     audio.CreatePlayer(), store);
    static Analytics analytics(platform::AppEventsClient::Shared());
    analytics.StartService();
    TestScene::Build(scene, SP_SOURCE_DIR "/tests/sdl/data");
    static engine::web::WebLoop loop(renderer, scene, LoopOptions(started));
    loop.Run();
}

// The game, started as the desktop program starts it. Everything lives as
// long as the page: the loop never returns, and the page's end is the
// game's quit (pagehide), which saves before the browser lets go.
[[noreturn]] void RunGame(double started) {
    // The player's progress in the page's storage; a full or refused
    // storage is dealt with (and reported) by the store itself, so the
    // game always starts.
    static engine::web::WebPreferenceStore store;
    static engine::web::WebAudioOutput audio(PageUrls());
    static engine::web::CanvasRenderer renderer(PageUrls(), SP_ASSETS_DIR, FontFile());
    // Before the content is made: the setting popup offers backups then.
    static engine::web::WebBackupTransfer backups(store);
    platform::BackupTransfer::Install(&backups);
    static engine::web::WebClipboard clipboard;
    platform::Clipboard::Install(&clipboard);

    GameContext::Options gameOptions = content::GameOptions(SP_ASSETS_DIR);
    gameOptions.store = &store;
    gameOptions.seed = Seed();
    gameOptions.measurer = renderer.TextMeasurer();
    // No draw preparer: the browser decodes the pictures off the game's
    // thread, and the canvas lays text out as it draws it.
    gameOptions.localeDir = platform::LocaleDirectory();
    gameOptions.audio = &audio;
    if (std::optional<std::string> puzzle = TakePuzzle()) {
        gameOptions.firstScreen = [line = std::move(*puzzle)](Services& services) {
            content::OpenPuzzleFirst(services, line);
        };
    }
    // No app-events client: usage events stay unrecorded in the browser,
    // which has no events file.
    static GameContext context(std::move(gameOptions));

    int packed = sp_page_fit();
    static engine::Scene scene(packed / 65536, packed % 65536);
    g_scene = &scene;
    engine::Ref<Main> root = Main::CreateRoot(context);
    g_root = root;

    engine::web::WebLoop::Options loopOptions = LoopOptions(started);
    loopOptions.onBack = [root] {
        if (root) {
            root->Back();
        }
    };
    // The page's accessible layer: the scene's description, and what a
    // screen reader does to its elements done to the game.
    static accessibility::Tree described;
    loopOptions.describe = [] {
        described = accessibility::Describe(scene);
        return accessibility::ToJson(described, scene.screenWidth(), scene.screenHeight());
    };
    loopOptions.onAccessible = [](int index, bool activate) {
        if (index < 0 || static_cast<size_t>(index) >= described.nodes.size()) {
            return;
        }
        const accessibility::Node& node = described.nodes[static_cast<size_t>(index)];
        engine::SceneObject* o = node.object.get();
        if (o == nullptr) {
            return;
        }
        if (node.focusable) {
            scene.focus().Focus(o);
            if (activate) {
                scene.KeyDown(engine::Key::Enter);
            }
        } else if (activate) {
            const engine::Vector2 c = engine::scene_path::CenterOf(o);
            scene.PointerDown(c);
            scene.PointerUp(c);
        }
    };
    // Main has saved on the pause or quit; what the storage could not take
    // then is tried once more before the page may be frozen.
    loopOptions.onHidden = [] { store.Flush(); };
    static engine::web::WebLoop loop(renderer, scene, loopOptions);
    loop.Run();
}

std::string JsonString(const std::string& text) {
    return platform::JsonText::Quote(text);
}

char* Copy(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // namespace

// What the page's tests read of the scene, by the paths the scripted
// driver takes ("SplashUI/Play", a name alone): a JSON object with
// `found`, and for an element found `visible`, its centre `x`, `y` in
// canvas pixels (y up), its `text` and `sprite`. The caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* sp_game_find(const char* path) {
    const engine::SceneObject* o =
        g_scene != nullptr ? engine::scene_path::Find(*g_scene, path) : nullptr;
    if (o == nullptr) {
        return Copy("{\"found\":false}");
    }
    const engine::Vector2 c = engine::scene_path::CenterOf(o);
    return Copy("{\"found\":true,\"visible\":" +
                std::string(engine::scene_path::IsVisible(*g_scene, o) ? "true" : "false") +
                ",\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(c.y) +
                ",\"text\":" + JsonString(engine::scene_path::TextOf(o)) +
                ",\"sprite\":" + JsonString(engine::scene_path::SpriteOf(o)) + "}");
}

// The visible tree as the scripted driver's `dump` writes it; the caller
// frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* sp_game_dump() {
    return Copy(g_scene != nullptr ? engine::scene_path::Dump(*g_scene) : std::string());
}

// The clues of the grid on the play screen as one line, row by row from
// the top, '.' for an empty cell (the notation of sudoku-pizzeria-puzzle);
// empty when no grid is being played. The caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* sp_game_board() {
    const Main* root = g_root.get();
    const BoardScreenController* board = root != nullptr && root->controller() != nullptr
                                             ? root->controller()->Current<BoardScreenController>()
                                             : nullptr;
    std::string line;
    if (board != nullptr && board->game() != nullptr) {
        const SudokuGame& game = *board->game();
        for (int32_t y = 0; y < game.Height(); ++y) {
            for (int32_t x = 0; x < game.Width(); ++x) {
                line += game.IsClue(x, y) ? static_cast<char>('0' + game.Get(x, y)) : '.';
            }
        }
    }
    return Copy(line);
}

int main() {
    const double started = emscripten_get_now();
    platform::AppInfo::SetDevelopmentMode(HasQuery("dev"));
    if (Query("scene") == "test") {
        RunTestScene(started);
    }
    RunGame(started);
}
