// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's shell drawn offscreen with the software renderer: the time
// from nothing to the first drawn frame of the game, and the CPU time per
// frame of the splash screen with a popup open and a confetti shower.
#include <benchmark/benchmark.h>

#include "app/TemplateStore.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "popups/NoticePopup.h"
#include "support/BenchAssets.h"
#include "support/BenchSize.h"
#include "support/FrameTiming.h"
#include "support/PhoneGame.h"
#include "testing/GameHarness.h"
#include "widgets/Confetti.h"

namespace {

// From nothing to the first frame on screen: the renderer with empty caches
// (fonts, glyphs, sprite rasterising), the game context and content, the
// start-up of Main, one frame and its drawing.
void BM_StartToFirstFrame(benchmark::State& state) {
    bench::StartToFirstFrame(state);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

// 600 frames (ten seconds) of the splash screen under the welcome popup
// with a confetti shower raining: a scene step, the draw list and the
// drawing, in CPU time. Reports the median and the worst frame.
// `reuse` off: every frame drawn whole, as when the screen under the
// confetti changes every frame too.
void SplashFrames(benchmark::State& state, bool reuse) {
    constexpr int FRAMES = 600;
    engine::sdl::OffscreenTarget target(bench::Screen().width, bench::Screen().height);
    engine::sdl::DrawListRenderer renderer(target, bench::AssetsDir(), bench::FontFile());
    renderer.SetFrameReuse(reuse);
    bench::FrameRecord record;
    size_t pieces = 0;
    for (auto _ : state) {
        GameHarness game(bench::PhoneOptions(renderer));
        game.Start();
        NoticePopup::Data data;
        data.title = "Welcome!";
        data.message = "The pizzeria opens soon.";
        Popup::Show(RunningServices(), RunningServices().store.noticePopup.get(), data);
        Confetti::Shower(game.main()->uiContainer->sceneObject());
        record.StartRun();
        for (int i = 0; i < FRAMES; ++i) {
            record.Add(bench::MeasureFrame(
                game.driver.scene(), renderer, bench::Screen().height, [&] { game.Frame(); },
                bench::ProcessMicros));
        }
        pieces = Confetti::container() ? Confetti::container()->childCount() : 0;
    }
    bench::ReportMedianAndWorst(state, record);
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

SP_BENCHMARK_MAIN();
