// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace bench {

// The game's asset folder in the source tree: the sprites the benchmarks
// draw and the sound files the content names.
std::string AssetsDir();

// The game's font, or the desktop backend's fallback where the font package
// is not installed, so that a benchmark still draws its text.
std::string FontFile();

}  // namespace bench
