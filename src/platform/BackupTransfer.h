// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/MemoryPreferenceStore.h"

namespace platform {

// Backing up the whole store into a file the player keeps, and restoring
// one, where the platform has files the game may hand out and take in (the
// browser: a download and a file picker). The desktop has none: its
// players use the save tool on the store's file. The game offers the
// buttons only while one is installed.
class BackupTransfer {
  public:
    using Values = std::map<std::string, MemoryPreferenceStore::Value, std::less<>>;

    virtual ~BackupTransfer() = default;

    // Every key of the store with its value.
    virtual Values Snapshot() const = 0;
    // Hands the text to the player as a file of that name.
    virtual void Offer(std::string_view fileName, std::string_view text) = 0;
    // Asks the player for a file; `picked` gets its text, later, on the
    // main thread. Nothing happens when the player cancels.
    virtual void Pick(std::function<void(std::string)> picked) = 0;
    // Replaces everything in the store by `values`: all of them, or on a
    // failure nothing (false, the store as it was).
    virtual bool Replace(const Values& values) = 0;
    // Starts the game anew from the store, writing nothing of the running
    // game's state over it.
    virtual void Restart() = 0;

    // The platform's, or null where it has none.
    static BackupTransfer* Current();
    static void Install(BackupTransfer* transfer);
};

}  // namespace platform
