// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's font is found at configure time and covers every character the
// game's texts use.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GameFont, OpensAndCoversTheGamesTexts) {
    ASSERT_STRNE(SP_FONT_FILE, "") << "the font package is not installed (scripts/setup)";
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont(SP_FONT_FILE, 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // Names, flavour texts, times ("1.00:02:05"), coin amounts in the
    // player's number format, and the punctuation of the catalogue.
    const std::string used =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,:;!?'\"-+%()/&";
    for (char ch : used)
        EXPECT_TRUE(TTF_GlyphIsProvided(font, static_cast<Uint16>(ch))) << "missing '" << ch << "'";
    // the no-break space some locales group digits with, and the apostrophe
    for (Uint16 ch : {Uint16{0x00A0}, Uint16{0x2019}})
        EXPECT_TRUE(TTF_GlyphIsProvided(font, ch)) << "missing U+" << std::hex << ch;
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
