// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a link in the browser build: a new browsing context through
// window.open, which the browser itself allows for a link the player tapped.
// Linked into the platform library in place of the desktop file.
#include <emscripten.h>

#include "platform/LinkOpener.h"
#include "platform/Log.h"

namespace {

// clang-format off
EM_JS(int, sp_open_link, (const char* url), {
    if (typeof window === "undefined" || !window.open) return 0;
    // noopener: the page opened gets no handle back to the game.
    window.open(UTF8ToString(url), "_blank", "noopener");
    return 1;
});
// clang-format on

}  // namespace

namespace platform {

bool DesktopLinkOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open the link '" + std::string(url.substr(0, 200)) + "'");
        return false;
    }
    std::string link(url);
    if (sp_open_link(link.c_str()) == 0) {
        Log::Warning("Could not open a link: no browser window");
        return false;
    }
    return true;
}

// A browser opens web pages and mail links; nothing in it takes a software
// centre's appstream: link.
bool DesktopLinkOpener::HasHandler(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    return IsAllowed(url) && (scheme == "https" || scheme == "mailto");
}

}  // namespace platform
