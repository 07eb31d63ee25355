// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SystemAppearance.h"

#include <emscripten.h>

// The page's media queries: what the browser (and through it the system)
// says about colour scheme and motion.
EM_JS(int, sp_media_matches, (const char* query), {
    try {
        return window.matchMedia(UTF8ToString(query)).matches ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

namespace platform {

namespace {

class PageAppearance : public SystemAppearance {
  public:
    bool PrefersDark() override { return sp_media_matches("(prefers-color-scheme: dark)") != 0; }
    bool PrefersReducedMotion() override {
        return sp_media_matches("(prefers-reduced-motion: reduce)") != 0;
    }
};

}  // namespace

SystemAppearance& SystemAppearance::Shared() {
    static PageAppearance appearance;
    return appearance;
}

}  // namespace platform
