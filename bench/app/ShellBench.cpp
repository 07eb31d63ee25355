// The game's shell drawn offscreen with the software renderer: the time
// from nothing to the first drawn frame of the game, and the CPU time per
// frame of the splash screen with a popup open and a confetti shower.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "app/TemplateStore.h"
#include "app/testing/GameHarness.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "popups/NoticePopup.h"
#include "widgets/Confetti.h"

#ifndef SP_ASSETS_DIR
#define SP_ASSETS_DIR SP_SOURCE_DIR "/assets"
#endif
#ifndef SP_FONT_FILE
#define SP_FONT_FILE ""
#endif

namespace {

using Clock = std::chrono::steady_clock;

std::string Font() {
    std::string font = SP_FONT_FILE;
    return font.empty() ? std::string(SP_FALLBACK_FONT) : font;
}

double CpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

GameHarness::Options PhoneOptions(engine::sdl::DrawListRenderer& renderer) {
    GameHarness::Options options;
    options.assetsDir = SP_ASSETS_DIR;
    options.measurer = renderer.TextMeasurer();
    return options;
}

// From nothing to the first frame on screen: the renderer with empty caches
// (fonts, glyphs, sprite rasterising), the game context and content, the
// start-up of Main, one frame and its drawing.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::sdl::OffscreenTarget target(540, 960);
        engine::sdl::DrawListRenderer renderer(target.renderer(), SP_ASSETS_DIR, Font());
        GameHarness game(PhoneOptions(renderer));
        game.Start();
        renderer.Render(game.driver.scene().BuildDrawList(), 960, engine::Color{0, 0, 0, 1});
        benchmark::DoNotOptimize(target.Pixel(0, 0));
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

// 600 frames (ten seconds) of the splash screen under the welcome popup
// with a confetti shower raining: a scene step, the draw list and the
// drawing, in CPU time. Reports the median and the worst frame.
// `reuse` off: every frame drawn whole, as when the screen under the
// confetti changes every frame too.
void SplashFrames(benchmark::State& state, bool reuse) {
    constexpr int FRAMES = 600;
    engine::sdl::OffscreenTarget target(540, 960);
    engine::sdl::DrawListRenderer renderer(target.renderer(), SP_ASSETS_DIR, Font());
    renderer.SetFrameReuse(reuse);
    std::vector<double> frames;
    size_t pieces = 0;
    for (auto _ : state) {
        GameHarness game(PhoneOptions(renderer));
        game.Start();
        NoticePopup::Data data;
        data.title = "Welcome!";
        data.message = "The pizzeria opens soon.";
        Popup::Show(TemplateStore::store->noticePopup.get(), data);
        Confetti::Shower(game.main()->uiContainer->sceneObject());
        frames.clear();
        for (int i = 0; i < FRAMES; ++i) {
            const double start = CpuMicros();
            game.Frame();
            renderer.Render(game.driver.scene().BuildDrawList(), 960, engine::Color{0, 0, 0, 1});
            frames.push_back(CpuMicros() - start);
        }
        pieces = Confetti::container() ? Confetti::container()->childCount() : 0;
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["worst_us"] = frames.back();
    state.counters["pieces_at_end"] = static_cast<double>(pieces);
}
void BM_SplashPopupConfettiFrames(benchmark::State& state) {
    SplashFrames(state, true);
}
BENCHMARK(BM_SplashPopupConfettiFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SplashPopupConfettiFramesDrawnWhole(benchmark::State& state) {
    SplashFrames(state, false);
}
BENCHMARK(BM_SplashPopupConfettiFramesDrawnWhole)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
