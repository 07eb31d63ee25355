// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// CPU time per frame of the toppings screen while a finger drags the list
// across all 58 entries, from the first to the last and back, in 600 frames
// of scene step, draw list and software rendering at 540 x 960. Reports
// the median and the worst frame.
#include <benchmark/benchmark.h>

#include "ScreenBench.h"
#include "app/Main.h"
#include "backend/sdl/DrawListRenderer.h"
#include "engine/testing/SceneDriver.h"
#include "screens/menu/ToppingsScreenController.h"
#include "state/StateManager.h"
#include "support/FrameTiming.h"
#include "support/ObjectChurn.h"
#include "testing/GameHarness.h"

namespace {

void BM_ToppingsListDragFrames(benchmark::State& state) {
    constexpr int FRAMES = 600;
    const int H = ScreenDrawing::Height();
    ScreenDrawing drawing;
    engine::sdl::DrawListRenderer& renderer = drawing.renderer;
    bench::FrameRecord record;
    double created = 0;
    int changes = 0;
    for (auto _ : state) {
        ScreenRun run(drawing);
        engine::SceneDriver& d = run.driver();
        // Some coins, so that the list shows prices of both kinds.
        RunningServices().state.coin->IncreaseCoin(9000);
        RunningServices().controller.TransitionTo<ToppingsScreenController>();
        d.Advance(1.0f);
        auto* c = RunningController()->Current<ToppingsScreenController>();
        ToppingsUI& ui = *c->ui();
        const int entries = static_cast<int>(c->toppings().size());
        // Warm the sprite and glyph caches with every entry's picture.
        for (int i = 0; i < entries; i += 4) {
            ui.ShowEntryInMiddle(i);
            d.Frame();
            renderer.Render(d.scene().BuildDrawList(), H, engine::Color{0, 0, 0, 1});
        }
        ui.ShowEntryInMiddle(0);
        d.Frame();
        bench::ObjectChurn churn(d.scene());
        const engine::Vector2 from = engine::SceneDriver::CenterOf(ui.toppingMask->sceneObject());
        const float across =
            ui.entrySpacing * d.scene().canvasScale() * static_cast<float>(entries - 1);
        d.Press(from);
        d.MoveTo(from - engine::Vector2{20, 0});
        record.StartRun();
        int last = c->currentToppingIdx();
        changes = 0;
        for (int i = 0; i < FRAMES; ++i) {
            // To the last entry in the first half, back in the second.
            const float f = static_cast<float>(i) / (FRAMES / 2);
            const float along = f <= 1 ? f : 2 - f;
            record.Add(run.FingerFrame({from.x - across * along, from.y}));
            churn.Sample(d.scene());
            changes += c->currentToppingIdx() != last ? 1 : 0;
            last = c->currentToppingIdx();
        }
        created = churn.changed();
        d.Release();
    }
    bench::ReportMedianAndWorst(state, record);
    // The drag changes the current topping at every entry it passes (about
    // 2 x 57) and creates nothing.
    state.counters["current_changes"] = changes;
    state.counters["objects_changed"] = created;
    bench::ReportPartMeans(state, record);
}
BENCHMARK(BM_ToppingsListDragFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

SP_BENCHMARK_MAIN();
