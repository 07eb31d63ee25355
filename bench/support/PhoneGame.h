// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "support/BenchAssets.h"
#include "support/BenchSize.h"
#include "testing/GameHarness.h"

// Header only: just the benchmarks of the whole game link the harness.
namespace bench {

// The whole game on the benchmarks' screen (a phone's unless --size says
// otherwise), its text measured by the renderer that draws it.
inline GameHarness::Options PhoneOptions(engine::sdl::DrawListRenderer& renderer) {
    GameHarness::Options options;
    options.width = Screen().width;
    options.height = Screen().height;
    options.assetsDir = AssetsDir();
    options.measurer = renderer.TextMeasurer();
    options.preparer = renderer.Preparer();
    return options;
}

// Each iteration from nothing to the game's first frame drawn on the
// benchmarks' screen: a renderer with empty caches, the harness, its start-up (one
// frame) and the drawing of that frame.
inline void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::sdl::OffscreenTarget target(Screen().width, Screen().height);
        engine::sdl::DrawListRenderer renderer(target, AssetsDir(), FontFile());
        GameHarness game(PhoneOptions(renderer));
        game.Start();
        renderer.Render(game.driver.scene().BuildDrawList(), Screen().height,
                        engine::Color{0, 0, 0, 1});
        benchmark::DoNotOptimize(target.Pixel(0, 0));
    }
}

}  // namespace bench
