// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FrameTiming.h"

#include <time.h>

#include <algorithm>

namespace bench {

namespace {

// Splits a frame's CPU time into three parts and condenses many frames into benchmark counters.
// MeasureFrame produces the parts, FrameRecord keeps the current run's frames for the sorted
// figures and a running sum for the means, and the Report functions copy the results into the
// state.
double Micros(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Takes a copy, so sorting leaves the caller's order alone. Needs at least one value; an even
// count gives the upper middle, 3 for {1, 2, 3, 4}.
double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

double ThreadMicros() {
    return Micros(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMicros() {
    return Micros(CLOCK_PROCESS_CPUTIME_ID);
}

FrameTimes MeasureFrame(engine::Scene& scene, engine::sdl::DrawListRenderer& renderer, int height,
                        const std::function<void()>& step, CpuClock clock) {
    // Each reading ends one part and starts the next, so no time falls between them. The list
    // outlives the last reading, which keeps its destruction out of the figures.
    const double start = clock();
    step();
    const double stepped = clock();
    const engine::DrawList list = scene.BuildDrawList();
    const double listed = clock();
    renderer.Render(list, height, engine::Color{0, 0, 0, 1});
    const double drawn = clock();
    return FrameTimes{stepped - start, listed - stepped, drawn - listed, list.size()};
}

void FrameRecord::Add(const FrameTimes& frame) {
    _run.push_back(frame);
    // StartRun clears _run but not _sum or _count, so three runs of 600 frames are averaged over
    // 1800.
    _sum.step += frame.step;
    _sum.list += frame.list;
    _sum.draw += frame.draw;
    ++_count;
}

double FrameRecord::Rank(size_t num, size_t den) const {
    std::vector<double> frames;
    frames.reserve(_run.size());
    for (const FrameTimes& f : _run) {
        frames.push_back(f.frame());
    }
    std::sort(frames.begin(), frames.end());
    // Multiplying first matters, as 99 / 100 alone is 0 in integers. With 600 frames the median is
    // index 300 and P99 index 594; an empty run has no element to read.
    return frames[frames.size() * num / den];
}

double FrameRecord::Worst() const {
    double worst = 0;
    for (const FrameTimes& f : _run) {
        worst = std::max(worst, f.frame());
    }
    return worst;
}

FrameTimes FrameRecord::PartMedians() const {
    std::vector<double> steps, lists, draws;
    for (const FrameTimes& f : _run) {
        steps.push_back(f.step);
        lists.push_back(f.list);
        draws.push_back(f.draw);
    }
    return FrameTimes{MedianOf(steps), MedianOf(lists), MedianOf(draws), lastCommands()};
}

FrameTimes FrameRecord::PartMeans() const {
    const auto n = static_cast<double>(_count);
    return FrameTimes{_sum.step / n, _sum.list / n, _sum.draw / n, lastCommands()};
}

void ReportMedianAndWorst(benchmark::State& state, const FrameRecord& record) {
    state.counters["median_us"] = record.Median();
    state.counters["worst_us"] = record.Worst();
}

void ReportPartMeans(benchmark::State& state, const FrameRecord& record) {
    const FrameTimes means = record.PartMeans();
    state.counters["step_us"] = means.step;
    state.counters["drawlist_us"] = means.list;
    state.counters["render_us"] = means.draw;
    state.counters["commands"] = static_cast<double>(means.commands);
}

}  // namespace bench
