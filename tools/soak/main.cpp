// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// sudoku-pizzeria-soak: random play of the whole game, headless, with the
// game's invariants checked after every event (see Soak.h).
//
//   sudoku-pizzeria-soak --events N --seed S [--game-seed G] [--size WxH]
//                        [--coins C] [--trace] [--keep-going]
//
// Exit status 0 when nothing was found, 1 with findings, 2 for a usage error.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "Soak.h"

namespace {

int Usage() {
    std::cerr << "usage: sudoku-pizzeria-soak --events N --seed S [--game-seed G] [--size WxH]\n"
                 "                            [--coins C] [--trace] [--keep-going]\n";
    return 2;
}

// Accepts the text only when strtoll consumed at least one character and stopped at the
// terminator, so "12" passes while "" and "12x" fail.
bool ParseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    Soak::Options options;
    bool gameSeedGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long n = 0;
        // The ++i runs only after the flag matched and a value exists, so argv is not read past
        // its end. When the value is rejected, arg still holds the flag, no later branch matches
        // it, and the chain ends in Usage().
        if (arg == "--events" && hasValue && ParseNumber(argv[++i], n) && n >= 0) {
            options.events = n;
        } else if (arg == "--seed" && hasValue && ParseNumber(argv[++i], n)) {
            // A negative seed wraps modulo 2^64, so -1 becomes 18446744073709551615.
            options.seed = static_cast<uint64_t>(n);
        } else if (arg == "--game-seed" && hasValue && ParseNumber(argv[++i], n)) {
            options.gameSeed = static_cast<uint64_t>(n);
            gameSeedGiven = true;
        } else if (arg == "--coins" && hasValue && ParseNumber(argv[++i], n) && n >= 0 &&
                   n <= 2000000000) {
            // The upper bound checked above keeps n below the int32_t maximum of 2147483647, so
            // this cast loses nothing.
            options.startCoins = static_cast<int32_t>(n);
        } else if (arg == "--size" && hasValue &&
                   std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) == 2 &&
                   options.width > 0 && options.height > 0) {
        } else if (arg == "--trace") {
            options.trace = &std::cout;
        } else if (arg == "--keep-going") {
            options.stopAtFirstFinding = false;
        } else {
            return Usage();
        }
    }
    // Resolved after the loop so the order of the flags does not matter: "--seed 7" alone gives 7
    // for both seeds.
    if (!gameSeedGiven) {
        options.gameSeed = options.seed;
    }
    // Taken before the Soak is built, so the printed time includes its construction. The steady
    // clock is unaffected by changes to the system time.
    const auto begin = std::chrono::steady_clock::now();
    Soak soak(options);
    const Soak::Report report = soak.Run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::cout << "soak: seed " << options.seed << ", game seed " << options.gameSeed << ", "
              << seconds << " s\n";
    Soak::Print(report, std::cout);
    return report.findings.empty() ? 0 : 1;
}
