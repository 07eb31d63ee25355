// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/WebClipboard.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "backend/web/WebLibrary.h"
#include "platform/MainThreadQueue.h"

namespace {

// One read is asked at a time; a second paste before the answer replaces
// the first's wish.
std::function<void(std::string)> g_done;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void sp_web_clipboard_text(const char* text) {
    if (!g_done) {
        return;
    }
    // Into the next frame, where game code runs.
    platform::MainThreadQueue::Shared().Post(
        [done = std::exchange(g_done, nullptr), content = std::string(text)] { done(content); });
}

// What the page's paste event brought: for the screen that listens (see
// platform::Clipboard::OnPaste), in the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void sp_web_clipboard_pasted(const char* text) {
    platform::MainThreadQueue::Shared().Post([content = std::string(text)] {
        if (const platform::Clipboard* clipboard = platform::Clipboard::Current()) {
            clipboard->Paste(content);
        }
    });
}

namespace engine::web {

WebClipboard::WebClipboard() {
    sp_clipboard_listen();
}

void WebClipboard::ReadText(std::function<void(std::string)> done) {
    g_done = std::move(done);
    sp_clipboard_read();
}

}  // namespace engine::web
