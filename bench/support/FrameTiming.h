// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "backend/sdl/DrawListRenderer.h"
#include "engine/core/Scene.h"

namespace bench {

// CPU time in microseconds, so that other jobs on a shared machine do not
// count. The thread's clock is what the frame costs the thread that makes
// it, a raster worker's time left out; the process's counts every thread.
double ThreadMicros();
double ProcessMicros();
using CpuClock = double (*)();

// Where one frame's CPU time goes, in microseconds.
struct FrameTimes {
    double step = 0;      // the input of the frame and the scene's step
    double list = 0;      // building the draw list
    double draw = 0;      // drawing it
    size_t commands = 0;  // the draw list's length
    double frame() const { return step + list + draw; }
};

// One frame as the program makes it: `step`, then the scene's draw list
// built and drawn by `renderer` onto a black target `height` pixels high.
FrameTimes MeasureFrame(engine::Scene& scene, engine::sdl::DrawListRenderer& renderer, int height,
                        const std::function<void()>& step, CpuClock clock = ThreadMicros);

// The frames a benchmark measured. The distribution (median, 99th
// percentile, worst) is of the last run, the one after StartRun(); the
// means of the parts are over every run.
class FrameRecord {
  public:
    void StartRun() { _run.clear(); }
    void Add(const FrameTimes& frame);

    double Median() const { return Rank(1, 2); }
    double P99() const { return Rank(99, 100); }
    double Worst() const;
    // Each part's median over the last run, taken on its own.
    FrameTimes PartMedians() const;
    // Each part's mean over every run.
    FrameTimes PartMeans() const;
    // The draw list's length in the last frame.
    size_t lastCommands() const { return _run.empty() ? 0 : _run.back().commands; }

  private:
    // The frame at `num / den` of the last run's frames sorted by time.
    double Rank(size_t num, size_t den) const;

    std::vector<FrameTimes> _run;
    FrameTimes _sum;
    size_t _count = 0;
};

// median_us and worst_us: the last run's median and worst frame.
void ReportMedianAndWorst(benchmark::State& state, const FrameRecord& record);
// step_us, drawlist_us, render_us (the parts' means over every run) and
// commands (the last frame's draw list).
void ReportPartMeans(benchmark::State& state, const FrameRecord& record);

}  // namespace bench
