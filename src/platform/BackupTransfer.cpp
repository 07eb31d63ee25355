// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/BackupTransfer.h"

namespace platform {

namespace {

BackupTransfer* g_current = nullptr;

}  // namespace

BackupTransfer* BackupTransfer::Current() {
    return g_current;
}

void BackupTransfer::Install(BackupTransfer* transfer) {
    g_current = transfer;
}

}  // namespace platform
