// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "app/GameContext.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SdlLibrary.h"
#include "engine/testing/SceneDriver.h"
#include "platform/Log.h"
#include "support/BenchSize.h"
#include "support/FrameTiming.h"

// What a screen benchmark keeps across its runs: the log kept quiet, SDL,
// a target of the benchmarks' screen size (--size) and the renderer with
// its caches.
struct ScreenDrawing {
    static int Width() { return bench::Screen().width; }
    static int Height() { return bench::Screen().height; }

    ScreenDrawing();

    platform::Log::Capture quiet;
    engine::sdl::SdlLibrary sdl;
    engine::sdl::OffscreenTarget target;
    engine::sdl::DrawListRenderer renderer;
};

// One run of a screen benchmark: the game's context (the content, seed 3,
// the renderer's text measurer) and Main on a driver of the target's size,
// one frame made. Main goes with the run, before its context.
class ScreenRun {
  public:
    explicit ScreenRun(ScreenDrawing& drawing);
    ~ScreenRun();
    ScreenRun(const ScreenRun&) = delete;
    ScreenRun& operator=(const ScreenRun&) = delete;

    engine::SceneDriver& driver() { return _driver; }

    // A measured frame in which the finger, pressed already, moves to `to`:
    // the move, a 60th of a second and the scene's step, then the drawing.
    bench::FrameTimes FingerFrame(engine::Vector2 to);

  private:
    engine::sdl::DrawListRenderer& _renderer;
    std::unique_ptr<GameContext> _context;
    engine::SceneDriver _driver;
};
