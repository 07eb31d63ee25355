// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// store_writer PATH FIRST: writes the integer key "n/<i>" and the text key
// "t/<i>" for i = FIRST, FIRST + 1, ... into the store at PATH, and prints i
// on a line of its own once both writes have returned, until it is killed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "StoreWriterText.h"
#include "platform/SqlitePreferenceStore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_writer PATH FIRST\n");
        return 2;
    }
    platform::SqlitePreferenceStore store(argv[1]);
    for (int i = std::atoi(argv[2]);; ++i) {
        store.SetInt(Key("n/", i), i);
        store.SetString(Key("t/", i), WriterText(i));
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
