// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's languages come from the environment, read as gettext reads
// it. The browser build links src/backend/web/SystemLanguages.cpp instead.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Translate.h"

namespace platform {

std::vector<std::string> SystemLanguages() {
    auto get = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    };
    // The first of these that is set names the locale of messages.
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = get(name);
        if (!locale.empty()) {
            break;
        }
    }
    std::vector<std::string> out;
    // LANGUAGE is a list of preferences, but, as in gettext, it is ignored
    // when the locale is C: a program started with LC_ALL=C speaks English.
    const std::string list = get("LANGUAGE");
    if (!list.empty() && !LanguageCandidates(locale).empty()) {
        out = SplitLanguageList(list);
    }
    if (!locale.empty()) {
        out.push_back(locale);
    }
    return out;
}

}  // namespace platform
