// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace engine::sdl {

// Where a character the game's font lacks is drawn from: a font of the
// system that has it, found through fontconfig, preferring DejaVu Sans
// (always installed with the game) and the Noto faces where they are.
// Answers the font file, or empty when no installed font has it. Asked once
// per character; fontconfig's answers are kept.
std::string FallbackFontFor(uint32_t codePoint);
// Forgets the answers and lets fontconfig go, with the SDL libraries at the
// end of the program (fontconfig starts again when asked).
void ReleaseFallbackFonts();

// Right-to-left scripts (Hebrew, Arabic and their neighbours).
bool IsRightToLeft(uint32_t codePoint);
// Characters whose shapes depend on their neighbours, drawn a word at a
// time through the font library's shaper (HarfBuzz): the right-to-left
// scripts and the Indic ones.
bool NeedsShaping(uint32_t codePoint);
// The four-letter script name the shaper is told for a character ("Arab").
const char* ScriptOf(uint32_t codePoint);

}  // namespace engine::sdl
