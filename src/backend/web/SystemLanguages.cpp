// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's languages, most wanted first (navigator.languages, as
// "pt-BR"), linked into the platform library in place of the desktop file.
#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Translate.h"

namespace {

// Answers the languages joined by ":", or nothing; the caller frees it.
// clang-format off
EM_JS(char*, sp_browser_languages, (), {
    var list = (typeof navigator !== "undefined" && navigator.languages) ? navigator.languages
             : (typeof navigator !== "undefined" && navigator.language) ? [navigator.language] : [];
    if (list.length === 0) return 0;
    var answer = list.join(":");
    var length = lengthBytesUTF8(answer) + 1;
    var out = _malloc(length);
    stringToUTF8(answer, out, length);
    return out;
});
// clang-format on

}  // namespace

namespace platform {

std::vector<std::string> SystemLanguages() {
    char* answer = sp_browser_languages();
    if (answer == nullptr) {
        return {};
    }
    const std::string list(answer);
    std::free(answer);
    return SplitLanguageList(list);
}

}  // namespace platform
