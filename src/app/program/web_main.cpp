// The game in the browser: the counterpart of main.cpp with the web backend
// (canvas, Pointer Events, Web Audio, localStorage). Whatever the desktop
// program starts, this starts too; options come from the page's query
// (?dev, ?font=fallback) instead of the command line.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/AudioManager.h"
#include "app/Identity.h"
#include "app/TestScene.h"
#include "backend/web/AssetUrls.h"
#include "backend/web/CanvasRenderer.h"
#include "backend/web/WebAudioOutput.h"
#include "backend/web/WebLibrary.h"
#include "backend/web/WebLoop.h"
#include "backend/web/WebPreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "stats/Analytics.h"

#ifndef SP_ASSETS_DIR
#define SP_ASSETS_DIR SP_SOURCE_DIR "/assets"
#endif

namespace {

std::string Query(const char* name) {
    char* value = sp_page_query(name);
    std::string answer = value;
    std::free(value);
    return answer;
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
    return Query("font") == "fallback" ? "/fonts/DejaVuSans.ttf" : "/fonts/Comfortaa-Bold.ttf";
}

}  // namespace

int main() {
    const double started = emscripten_get_now();
    // The player's progress in the page's storage; a full or refused storage
    // is dealt with (and reported) by the store itself, so the game always starts.
    static engine::web::WebPreferenceStore store;
    static platform::PreferenceStore::Use useStore(store);
    platform::AppInfo::SetDevelopmentMode(!Query("dev").empty());
    // Usage events stay unrecorded in the browser: there is no events file.

    static engine::web::WebAudioOutput audio(PageUrls());
    static engine::web::CanvasRenderer renderer(PageUrls(), SP_ASSETS_DIR, FontFile());
    int packed = sp_page_fit();
    static engine::Scene scene(packed / 65536, packed % 65536);
    engine::Text::SetMeasurer(renderer.TextMeasurer());
    scene.SetTargetFrameRate(60);

    engine::SceneObject::Create("Audio")->AddComponent<AudioManager>(audio.CreatePlayer(),
                                                                     audio.CreatePlayer());
    Analytics::StartService();
    TestScene::Build(scene, SP_SOURCE_DIR "/tests/sdl/data");

    engine::web::WebLoop::Options loopOptions;
    loopOptions.onFirstFrame = [started] {
        auto ms = static_cast<long>(emscripten_get_now() - started);
        platform::Log::Info("First frame after " + std::to_string(ms) + " ms");
    };
    loopOptions.onHidden = [] { store.Flush(); };
    static engine::web::WebLoop loop(renderer, scene, loopOptions);
    loop.Run();
}
