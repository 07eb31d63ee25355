// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/BenchSize.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace bench {

namespace {

// Holds the screen size shared by the benchmarks and fills it from the command line.
// TakeSizeArgument must run before anything is sized from Screen().
ScreenSize g_screen;

bool Parse(const char* text, ScreenSize& size) {
    int width = 0, height = 0;
    char tail = 0;
    // The %c catches trailing text: "540x960" converts two fields and passes, "540x960p" converts
    // three and is refused.
    if (std::sscanf(text, "%dx%d%c", &width, &height, &tail) != 2 || width < 16 || height < 16 ||
        width > 8192 || height > 8192) {
        return false;
    }
    size = {width, height};
    return true;
}

}  // namespace

const ScreenSize& Screen() {
    return g_screen;
}

bool TakeSizeArgument(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            value = argv[++i];
        } else if (std::strncmp(argv[i], "--size=", 7) == 0) {
            value = argv[i] + 7;
        } else {
            // Packing in place works because kept never passes i. A final --size without a value
            // also lands here and stays in argv.
            argv[kept++] = argv[i];
            continue;
        }
        if (!Parse(value, g_screen)) {
            std::fprintf(stderr, "--size wants WIDTHxHEIGHT in pixels (16 to 8192), not '%s'\n",
                         value);
            return false;
        }
    }
    argc = kept;
    // Keeps argv null-terminated at its new, possibly shorter, length.
    argv[argc] = nullptr;
    return true;
}

}  // namespace bench
