// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser's accessible layer costs the game: one description of
// the board screen (its 81 tiles, nine trays and controls, each reached
// by a raycast) and its text for the page, as the page's loop makes it
// after input and a few times a second while the scene moves.
#include <benchmark/benchmark.h>

#include "ScreenBench.h"
#include "app/Main.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuGenerator.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "state/StateManager.h"
#include "support/FrameTiming.h"
#include "testing/GameHarness.h"
#include "widgets/AccessibilityTree.h"

namespace {

void BM_DescribeBoard(benchmark::State& state) {
    ScreenDrawing drawing;
    ScreenRun run(drawing);
    engine::SceneDriver& d = run.driver();
    RunningServices().state.SetFlag(Flags::TUTORIAL_1);
    const ModeInfo& medium = *Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM);
    RunningServices().controller.TransitionTo<BoardScreenController>({std::make_shared<SudokuGame>(
        medium, SudokuGenerator::GenerateBoard(*medium.logic, medium.difficulty))});
    d.Advance(1.0f);
    size_t bytes = 0;
    for (auto _ : state) {
        const accessibility::Tree tree = accessibility::Describe(d.scene());
        const std::string json =
            accessibility::ToJson(tree, d.scene().screenWidth(), d.scene().screenHeight());
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DescribeBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

SP_BENCHMARK_MAIN();
