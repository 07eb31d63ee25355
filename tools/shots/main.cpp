// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a picture of every screen and popup in a typical state, at the
// four window shapes (portrait phone and tablet, landscape desktop and
// tablet), in the daylight theme and the evening one, for review:
// OUTDIR/<size>-<screen>.png and OUTDIR/dark-<size>-<screen>.png.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Scenarios.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SdlLibrary.h"
#include "platform/Translate.h"
#include "testing/GameHarness.h"

#ifndef SP_ASSETS_DIR
// Used when the build names no assets directory. The two parts are joined as adjacent string
// literals, so SP_SOURCE_DIR has to be a literal too.
#define SP_ASSETS_DIR SP_SOURCE_DIR "/assets"
#endif
#ifndef SP_FONT_FILE
#define SP_FONT_FILE ""
#endif

namespace {

constexpr const char* USAGE =
    "Usage: sudoku-pizzeria-shots OUTDIR [--only NAME] [--theme light|dark] [--language LANG]\n"
    "Writes OUTDIR/<size>-<screen>.png for every screen and popup, at four window shapes:\n"
    "phone (540 x 960), tablet (1536 x 2048), desktop (1280 x 720, landscape) and\n"
    "tablet-landscape (2048 x 1536); and the same in the evening theme as\n"
    "OUTDIR/dark-<size>-<screen>.png. --theme writes only the one theme.\n"
    "--language takes the texts from a catalogue (\"de\", beside the program in\n"
    "share/locale); the default is English.\n";

// The name becomes part of each file's name, so it has to be unique among the sizes and fit for a
// path.
struct Size {
    const char* name;
    int width, height;
};
constexpr Size SIZES[] = {{"phone", 540, 960},
                          {"tablet", 1536, 2048},
                          {"desktop", 1280, 720},
                          {"tablet-landscape", 2048, 1536}};

// Writes the pictures of one theme; answers how many could not be written,
// or -1 without an offscreen renderer.
int WriteSet(const std::string& outDir, const std::string& only, const std::string& font,
             bool dark) {
    int failures = 0;
    for (const Size& size : SIZES) {
        // One target and one renderer serve the scenarios of a size. The renderer draws into the
        // target and is declared after it, so it goes first when the size is done.
        engine::sdl::OffscreenTarget target(size.width, size.height);
        if (!target.ok()) {
            std::fprintf(stderr, "sudoku-pizzeria-shots: no offscreen renderer\n");
            // Gives up at once, since the other sizes need the same renderer. The negative value
            // keeps this apart from a count of unwritten files, which is zero or more.
            return -1;
        }
        engine::sdl::DrawListRenderer renderer(target, SP_ASSETS_DIR, font);
        for (const Scenario& scenario : Scenarios()) {
            // Names are compared whole, so a part of a name selects nothing.
            if (!only.empty() && scenario.name != only) {
                continue;
            }
            GameHarness::Options options;
            options.width = size.width;
            options.height = size.height;
            options.assetsDir = SP_ASSETS_DIR;
            // The game measures its text with the renderer that will draw it, so line breaks and
            // widths in the layout match the picture.
            options.measurer = renderer.TextMeasurer();
            options.preparer = renderer.Preparer();
            options.firstScreen = scenario.firstScreen;
            // The theme left on Auto, as a fresh save has it, on a desktop
            // that prefers the one asked for.
            options.appearance.dark = dark;
            {
                // A new game for each picture keeps one scenario's save and screens out of the
                // next. It has to be alive while its scene is drawn, and is gone before the file
                // is written.
                GameHarness game(options);
                game.Start();
                scenario.prepare(game);
                renderer.Render(game.driver.scene().BuildDrawList(), size.height,
                                engine::Color{0, 0, 0, 1});
            }
            // For example OUTDIR/dark-phone-home.png, or OUTDIR/phone-home.png in the daylight
            // theme.
            const std::string file =
                outDir + "/" + (dark ? "dark-" : "") + size.name + "-" + scenario.name + ".png";
            if (target.SavePng(file)) {
                std::printf("%s  %s\n", file.c_str(), scenario.shows.c_str());
            } else {
                // One file that cannot be written does not stop the rest; it shows in the exit
                // code at the end.
                ++failures;
            }
        }
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    // An option that lacks its value, or a theme other than the two, matches none of its branches
    // and ends as an unknown argument.
    std::string outDir, only, theme;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--theme" && i + 1 < argc &&
                   (std::string(argv[i + 1]) == "light" || std::string(argv[i + 1]) == "dark")) {
            theme = argv[++i];
        } else if (arg == "--language" && i + 1 < argc) {
            const std::string wanted = argv[++i];
            // Takes effect while the arguments are read, before any scenario runs. The answer is
            // the language really in use; when it differs from the wanted one, the run stops
            // instead of writing pictures in another language.
            if (platform::UseLanguage(platform::LocaleDirectory(), wanted) != wanted) {
                std::fprintf(stderr, "sudoku-pizzeria-shots: no catalogue for '%s'\n",
                             wanted.c_str());
                return 2;
            }
        } else if (outDir.empty() && !arg.starts_with("-")) {
            // The first plain argument is the directory; a second one is refused below.
            outDir = arg;
        } else {
            std::fprintf(stderr, "sudoku-pizzeria-shots: unknown argument '%s'\n%s", arg.c_str(),
                         USAGE);
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    // Makes missing parents as well, and is content with a directory that exists.
    std::filesystem::create_directories(outDir);
    std::string font = SP_FONT_FILE;
    if (font.empty()) {
        font = SP_FALLBACK_FONT;
    }
    // Declared before the pictures are made, so that the library outlives every target and
    // renderer.
    engine::sdl::SdlLibrary sdl;
    int failures = 0;
    for (const bool dark : {false, true}) {
        // With "dark" asked for, the light round is skipped since true differs from false; without
        // a theme both rounds run.
        if (!theme.empty() && (theme == "dark") != dark) {
            continue;
        }
        const int failed = WriteSet(outDir, only, font, dark);
        if (failed < 0) {
            return 1;
        }
        failures += failed;
    }
    // The codes: 0 when every chosen picture was written, 1 for a missing renderer or unwritten
    // files, 2 for wrong arguments.
    return failures == 0 ? 0 : 1;
}
