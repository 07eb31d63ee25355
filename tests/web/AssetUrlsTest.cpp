// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files the game names by path, found at the URLs the page serves them under.
#include <gtest/gtest.h>

#include "backend/web/AssetUrls.h"

namespace {

TEST(AssetUrls, MapsTheLongestFolderAndLeavesOtherNamesAsURLs) {
    engine::web::AssetUrls urls;
    urls.Map("/src/assets", "assets");
    urls.Map("/src/assets/sounds/", "audio");
    urls.Map("/fonts", "assets/fonts");
    struct Case {
        const char* name;
        const char* relativeTo;
        const char* url;
    } cases[] = {
        {"/src/assets/sprites/ham.svg", "", "assets/sprites/ham.svg"},
        {"/src/assets/sounds/win.wav", "", "audio/win.wav"},
        {"sprites/ham", "/src/assets", "assets/sprites/ham"},
        {"/fonts/Comfortaa-Bold.ttf", "/src/assets", "assets/fonts/Comfortaa-Bold.ttf"},
        {"/src/assetsmore/x.svg", "", "/src/assetsmore/x.svg"},  // not inside the folder
        {"https://example.invalid/x.svg", "/src/assets", "https://example.invalid/x.svg"},
        {"", "/src/assets", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(urls.Resolve(c.name, c.relativeTo), c.url) << c.name;
    }
}

}  // namespace
