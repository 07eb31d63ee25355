// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Clipboard.h"

namespace platform {

namespace {

Clipboard* g_current = nullptr;

}  // namespace

Clipboard* Clipboard::Current() {
    return g_current;
}

void Clipboard::Install(Clipboard* clipboard) {
    g_current = clipboard;
}

}  // namespace platform
