// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rebuilds the game's effect clips.
//
// Usage: sp_synth [output dir]   (default: assets/sounds of the source tree)

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Recipes.h"

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : std::string(SP_SOURCE_DIR) + "/assets/sounds";
    try {
        // Creates missing parent directories too, and an existing directory is not an error.
        std::filesystem::create_directories(dir);
        for (const synth::Recipe& r : synth::Recipes()) {
            const synth::Clip clip = r.make();
            synth::WriteWav(dir + "/" + r.file, clip);
            std::printf("%s/%s: %.2f s\n", dir.c_str(), r.file.c_str(),
                        static_cast<double>(clip.Samples().size()) / synth::kSampleRate);
        }
    } catch (const std::exception& e) {
        // The first failure ends the run; clips written before it stay on disk, and the later
        // recipes are not made.
        std::fprintf(stderr, "synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
