// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// The screen the drawing benchmarks play on: 540 x 960 (a phone) unless
// the command line says `--size WxH` (1536x2048, a tablet, say).
struct ScreenSize {
    int width = 540;
    int height = 960;
};
const ScreenSize& Screen();

// Takes `--size WxH` (or `--size=WxH`) out of the arguments before Google
// Benchmark reads them; false, after a message, when the size is unreadable.
bool TakeSizeArgument(int& argc, char** argv);

}  // namespace bench

// BENCHMARK_MAIN with the --size option.
#define SP_BENCHMARK_MAIN()                                       \
    int main(int argc, char** argv) {                             \
        if (!bench::TakeSizeArgument(argc, argv)) {               \
            return 2;                                             \
        }                                                         \
        benchmark::Initialize(&argc, argv);                       \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) { \
            return 1;                                             \
        }                                                         \
        benchmark::RunSpecifiedBenchmarks();                      \
        benchmark::Shutdown();                                    \
        return 0;                                                 \
    }
