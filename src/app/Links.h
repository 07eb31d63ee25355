#pragma once

// Where the game sends the player outside itself: the feedback mail, the
// legal page (terms and privacy policy) and the page where the game can be
// rated. These are the project's placeholders; a packager who ships the game
// under another name or address changes them here, and nowhere else.
//
// Only https:, mailto: and appstream: links are ever opened (the link opener
// refuses anything else), so every address here must be one of those.
struct Links {
    // The address the feedback mail is written to: a plain address, with no
    // query of its own.
    static constexpr const char* FEEDBACK_ADDRESS = "feedback@sudoku-pizzeria.example.org";
    // The terms of use and privacy policy, opened from the settings.
    static constexpr const char* LEGAL_PAGE = "https://sudoku-pizzeria.example.org/legal";
    // The game's own web page (the project's homepage): where the player
    // rates the game when no software centre on the machine takes the
    // marketplace link.
    static constexpr const char* PROJECT_PAGE =
        "https://github.com/sudoku-pizzeria/sudoku-pizzeria";
    // The application's identifier, as its AppStream metadata and desktop
    // file name it (SP_APP_ID of cmake/Identity.cmake; a test keeps the two
    // alike).
    static constexpr const char* APP_ID = "io.github.sudoku_pizzeria.SudokuPizzeria";
    // The application's page in the desktop's software centre (GNOME Software,
    // KDE Discover), where the player can rate it.
    static constexpr const char* MARKETPLACE_LINK =
        "appstream:io.github.sudoku_pizzeria.SudokuPizzeria";
};
