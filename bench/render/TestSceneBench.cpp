// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frame time of the visual test scene drawn offscreen with the software
// renderer (the same drawing code the window uses), and the time from
// nothing to the first drawn frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "programs/render-scene/TestScene.h"
#include "programs/render-scene/TestSceneRender.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// 600 frames (ten seconds of play) per run: a scene step, the draw list,
// and the drawing. Reports the median and the worst frame.
// `reuse` off: every frame drawn whole.
void SceneFrames(benchmark::State& state, bool reuse) {
    constexpr int FRAMES = 600;
    platform::Log::Capture quiet;  // the scene's deliberate missing sprites
    engine::sdl::OffscreenTarget target(TestScene::WIDTH, TestScene::HEIGHT);
    engine::sdl::DrawListRenderer renderer(target, TestSceneRender::DataDir(),
                                           TestSceneRender::DefaultFont());
    renderer.SetFrameReuse(reuse);
    engine::Text::SetMeasurer(renderer.TextMeasurer());
    std::vector<double> frames;
    for (auto _ : state) {
        engine::Scene scene(TestScene::WIDTH, TestScene::HEIGHT);
        TestScene::Build(scene, TestSceneRender::DataDir());
        frames.clear();
        for (int i = 0; i < FRAMES; ++i) {
            auto start = Clock::now();
            scene.Step(1.0f / 60);
            renderer.Render(scene.BuildDrawList(), target.height(), engine::Color{0, 0, 0, 1});
            frames.push_back(Micros(Clock::now() - start));
        }
    }
    engine::Text::SetMeasurer(nullptr);
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["worst_us"] = frames.back();
}
void BM_TestSceneFrames(benchmark::State& state) {
    SceneFrames(state, true);
}
BENCHMARK(BM_TestSceneFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_TestSceneFramesDrawnWhole(benchmark::State& state) {
    SceneFrames(state, false);
}
BENCHMARK(BM_TestSceneFramesDrawnWhole)->Iterations(3)->Unit(benchmark::kMillisecond);

// Everything from a cold start to the first frame drawn: renderer, empty
// caches (fonts, glyphs, sprite rasterising), scene building, one frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
    platform::Log::Capture quiet;
    for (auto _ : state) {
        engine::sdl::OffscreenTarget target(TestScene::WIDTH, TestScene::HEIGHT);
        TestSceneRender::Render(target, TestSceneRender::DefaultFont(), 1);
        benchmark::DoNotOptimize(target.Pixel(0, 0));
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
