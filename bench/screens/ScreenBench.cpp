// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenBench.h"

#include <utility>

#include "app/Main.h"
#include "content/GameContent.h"
#include "support/BenchAssets.h"
#include "testing/GameHarness.h"

namespace {

// Sets up and tears down the game around one benchmark run and produces its timed frames. The
// constructor creates the root on the finished context and runs a frame, callers then drive
// FingerFrame, and the destructor undoes the root.
std::unique_ptr<GameContext> BenchContext(engine::sdl::DrawListRenderer& renderer) {
    GameContext::Options options = content::GameOptions(bench::AssetsDir());
    options.seed = 3;
    options.measurer = renderer.TextMeasurer();
    return std::make_unique<GameContext>(std::move(options));
}

}  // namespace

ScreenDrawing::ScreenDrawing()
    : target(Width(), Height()), renderer(target, bench::AssetsDir(), bench::FontFile()) {}

ScreenRun::ScreenRun(ScreenDrawing& drawing)
    : _renderer(drawing.renderer),
      _context(BenchContext(drawing.renderer)),
      _driver(ScreenDrawing::Width(), ScreenDrawing::Height()) {
    Main::CreateRoot(*_context);
    _driver.Frame();
}

ScreenRun::~ScreenRun() {
    // Done in the body because members are destroyed after it, so this last frame still has both
    // the driver and the context.
    engine::Destroy(RunningGame()->sceneObject());
    _driver.Frame();
}

bench::FrameTimes ScreenRun::FingerFrame(engine::Vector2 to) {
    return bench::MeasureFrame(_driver.scene(), _renderer, ScreenDrawing::Height(), [&] {
        _driver.scene().PointerMove(to);
        // The clock and the scene advance by the same amount; drawing is left out so that
        // MeasureFrame can time it separately.
        _driver.clock().Advance(1.0f / 60);
        _driver.scene().Step(1.0f / 60);
    });
}
