// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// CPU time per frame of the board screen during a drag: a 9x9 game with
// pencil marks on half of its empty tiles, a topping carried across the
// board, 600 frames of scene step, draw list and software rendering at
// 540 x 960. Reports the median and the worst frame, and how many scene
// objects the drag created or destroyed (only the carried topping may be).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "ScreenBench.h"
#include "app/Main.h"
#include "backend/sdl/DrawListRenderer.h"
#include "engine/testing/SceneDriver.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuGenerator.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "state/StateManager.h"
#include "support/FrameTiming.h"
#include "support/ObjectChurn.h"
#include "testing/GameHarness.h"

namespace {

// A 9x9 board of a fixed pattern with a third of its cells clues and marks
// on every other empty tile.
std::shared_ptr<SudokuGame> MarkedGame() {
    Board full(9, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            full(x, y) = (y * 3 + y / 3 + x) % 9 + 1;
        }
    }
    Board clues(9, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            clues(x, y) = (x * 7 + y * 5) % 3 == 0 ? full(x, y) : 0;
        }
    }
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM), clues);
    int empty = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (clues(x, y) == 0 && empty++ % 2 == 0) {
                for (int m = 1; m <= 9; m += 1 + (x + y) % 3) {
                    game->AddPencil(x, y, m);
                }
            }
        }
    }
    return game;
}

// `reuse` off: every frame drawn whole, as when the screen under the
// topping changes every frame too.
void DragFrames(benchmark::State& state, bool reuse) {
    constexpr int FRAMES = 600;
    const int H = ScreenDrawing::Height();
    const auto w = static_cast<float>(ScreenDrawing::Width());
    const auto h = static_cast<float>(H);
    ScreenDrawing drawing;
    engine::sdl::DrawListRenderer& renderer = drawing.renderer;
    renderer.SetFrameReuse(reuse);
    bench::FrameRecord record;
    double created = 0;
    for (auto _ : state) {
        ScreenRun run(drawing);
        engine::SceneDriver& d = run.driver();
        RunningServices().state.SetFlag(Flags::TUTORIAL_1);
        RunningServices().controller.TransitionTo<BoardScreenController>({MarkedGame()});
        d.Advance(1.0f);
        auto* c = RunningController()->Current<BoardScreenController>();
        BoardUI& ui = *c->ui();
        // Warm the sprite and glyph caches, as a played screen has them.
        renderer.Render(d.scene().BuildDrawList(), H, engine::Color{0, 0, 0, 1});
        bench::ObjectChurn churn(d.scene());
        const engine::Vector2 from =
            engine::SceneDriver::CenterOf(ui.GetContainer(4)->sceneObject());
        d.Press(from);
        d.MoveTo(from + engine::Vector2{0, 40});
        record.StartRun();
        for (int i = 0; i < FRAMES; ++i) {
            // Round and round over the board.
            const float a = static_cast<float>(i) * 0.05f;
            record.Add(
                run.FingerFrame({w * 0.5f + 200 * std::cos(a), h * 0.55f + 200 * std::sin(a)}));
            churn.Sample(d.scene());
        }
        created = churn.changed();
        d.Release();
    }
    bench::ReportMedianAndWorst(state, record);
    // 1: the carried topping, and nothing else.
    state.counters["objects_changed"] = created;
    bench::ReportPartMeans(state, record);
}
void BM_BoardDragFrames(benchmark::State& state) {
    DragFrames(state, true);
}
BENCHMARK(BM_BoardDragFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BoardDragFramesDrawnWhole(benchmark::State& state) {
    DragFrames(state, false);
}
BENCHMARK(BM_BoardDragFramesDrawnWhole)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

SP_BENCHMARK_MAIN();
