// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one frame of a full board costs the engine: 9 boxes in a grid, 81
// tiles in their grids, each tile with its background, icon and nine
// pencil-mark pictures (most of them transparent), all laid out every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/testing/SceneDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::SceneObject;

// Builds the tree under the driver's canvas and keeps no pointer to it. It comes to 982 objects:
// the board, 9 boxes, and 81 tiles of 12 objects each (tile, icon, pencil holder, nine marks). Of
// these, 900 carry an Image and 91 a grid layout.
void BuildBoard(engine::SceneDriver& driver) {
    SceneObject* board = SceneObject::Create("Board", driver.canvas());
    board->rectTransform()->SetSizeDelta({1000, 1000});
    auto* boxes = board->AddComponent<engine::GridLayoutGroup>();
    // Cell sizes shrink to fit level by level: three columns of 330 take 990 of the board's 1000,
    // three of 100 take 300 of a box's 330.
    boxes->cellSize = {330, 330};
    boxes->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    boxes->constraintCount = 3;
    for (int b = 0; b < 9; ++b) {
        SceneObject* box = SceneObject::Create("Box " + std::to_string(b), board);
        box->AddComponent<engine::Image>()->sprite.name = "slice";
        auto* tiles = box->AddComponent<engine::GridLayoutGroup>();
        tiles->cellSize = {100, 100};
        tiles->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        tiles->constraintCount = 3;
        for (int t = 0; t < 9; ++t) {
            SceneObject* tile = SceneObject::Create("Tile", box);
            tile->AddComponent<engine::Image>()->sprite.name = "tile";
            SceneObject* icon = SceneObject::Create("Icon", tile);
            icon->AddComponent<engine::Image>()->sprite.name = "topping";
            SceneObject* pencils = SceneObject::Create("Pencils", tile);
            auto* grid = pencils->AddComponent<engine::GridLayoutGroup>();
            grid->cellSize = {30, 30};
            grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = 3;
            for (int m = 0; m < 9; ++m) {
                auto* mark = SceneObject::Create("Mark", pencils)->AddComponent<engine::Image>();
                // Only the first mark of each tile is opaque, 81 of 729. The other 648 stay in the
                // tree at zero alpha, so their cost is still measured.
                mark->color.a = m == 0 ? 1.0f : 0.0f;
            }
        }
    }
}

// The board is built once, outside the timed loop, and nothing changes it between iterations.
void BM_BoardFrameStep(benchmark::State& state) {
    engine::SceneDriver driver(1080, 1920);
    BuildBoard(driver);
    for (auto _ : state) {
        driver.Frame();
    }
}
BENCHMARK(BM_BoardFrameStep);

void BM_BoardDrawList(benchmark::State& state) {
    engine::SceneDriver driver(1080, 1920);
    BuildBoard(driver);
    // One untimed frame runs the layout first, so the lists are built from placed tiles. The loop
    // steps no further frame, which keeps layout out of the figure.
    driver.Frame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(driver.scene().BuildDrawList());
    }
}
BENCHMARK(BM_BoardDrawList);

void BM_BoardRaycast(benchmark::State& state) {
    engine::SceneDriver driver(1080, 1920);
    BuildBoard(driver);
    driver.Frame();
    for (auto _ : state) {
        // The middle of the 1080 by 1920 area, the same point each time, so the figure stands for
        // one position only.
        benchmark::DoNotOptimize(driver.scene().Raycast({540, 960}));
    }
}
BENCHMARK(BM_BoardRaycast);

}  // namespace

BENCHMARK_MAIN();
