// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/WebBackupTransfer.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "backend/web/WebLibrary.h"
#include "platform/MainThreadQueue.h"

namespace {

// The picker's answer comes back through the page; one is asked at a time.
std::function<void(std::string)> g_picked;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void sp_web_backup_picked(const char* text) {
    if (!g_picked) {
        return;
    }
    // Into the next frame, where game code runs.
    platform::MainThreadQueue::Shared().Post([picked = std::exchange(g_picked, nullptr),
                                              content = std::string(text)] { picked(content); });
}

namespace engine::web {

platform::BackupTransfer::Values WebBackupTransfer::Snapshot() const {
    return _store.Values();
}

void WebBackupTransfer::Offer(std::string_view fileName, std::string_view text) {
    sp_backup_offer(std::string(fileName).c_str(), std::string(text).c_str());
}

void WebBackupTransfer::Pick(std::function<void(std::string)> picked) {
    g_picked = std::move(picked);
    sp_backup_pick();
}

bool WebBackupTransfer::Replace(const Values& values) {
    return _store.ReplaceAll(values);
}

void WebBackupTransfer::Restart() {
    _store.Freeze();
    sp_page_reload();
}

}  // namespace engine::web
