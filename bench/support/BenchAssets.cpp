// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/BenchAssets.h"

namespace bench {

std::string AssetsDir() {
    return SP_ASSETS_DIR;
}

std::string FontFile() {
    std::string font = SP_FONT_FILE;
    return font.empty() ? std::string(SP_FALLBACK_FONT) : font;
}

}  // namespace bench
