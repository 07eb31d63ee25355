// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "app/GameContext.h"
#include "puzzle/CustomPuzzle.h"

// The game's content, what an editor would have assigned: the sounds,
// backgrounds and colours of assets/ and every template made so far. New
// screens and popups add their templates in GameContent.cpp.
namespace content {

// Fills both stores. Clips are files under `assetsDir` (sounds/...); sprites
// are asset names the renderer resolves.
void Fill(ContentStore& content, TemplateStore& templates, const std::string& assetsDir);

// Connects the routes between the screens of the game whose services are
// given.
void ConnectRoutes(Services& services);
// Shows the game's first screen, the home screen (through Main's screen
// change).
void ShowFirstScreen(Services& services);
// Opens the game on a puzzle the player brought (checked already): its
// play screen instead of the home screen, which back leads to.
void PlayFirst(Services& services, const CustomPuzzle::Checked& puzzle);
// The same for a line not checked yet (the page's address): played when
// the check passes it, else shown on the entry of one's own puzzle as far
// as it reads, with the check's words.
void OpenPuzzleFirst(Services& services, const std::string& line);
// Shows the splash screen with its welcome popup: the first screen before
// the home screen existed, kept for the shell's own tests and pictures.
void ShowSplash(Services& services);

// Context options with the content and the first screen filled in.
GameContext::Options GameOptions(const std::string& assetsDir);

}  // namespace content
