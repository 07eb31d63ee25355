// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the game sends the player outside itself: the feedback mail, the
// legal page (terms and privacy policy) and the page where the game can be
// rated. Their defaults are the project's placeholders; a packager sets them
// as build options (SP_FEEDBACK_ADDRESS, SP_LEGAL_PAGE, SP_HOMEPAGE_URL in
// the top CMakeLists.txt), which the package and its metainfo read too.
//
// Only https:, mailto: and appstream: links are ever opened (the link opener
// refuses anything else), so every address here must be one of those.
struct Links {
    // The address the feedback mail is written to: a plain address, with no
    // query of its own.
    static constexpr const char* FEEDBACK_ADDRESS = SP_FEEDBACK_ADDRESS;
    // The terms of use and privacy policy, opened from the settings.
    static constexpr const char* LEGAL_PAGE = SP_LEGAL_PAGE;
    // The game's own web page (the project's homepage): where the player
    // rates the game when no software centre on the machine takes the
    // marketplace link.
    static constexpr const char* PROJECT_PAGE = SP_PROJECT_PAGE;
    // The application's identifier, as its AppStream metadata and desktop
    // file name it (SP_APP_ID of cmake/Identity.cmake; a test keeps the two
    // alike).
    static constexpr const char* APP_ID = "io.github.sudoku_pizzeria.SudokuPizzeria";
    // The application's page in the desktop's software centre (GNOME Software,
    // KDE Discover), where the player can rate it.
    static constexpr const char* MARKETPLACE_LINK =
        "appstream:io.github.sudoku_pizzeria.SudokuPizzeria";
};
