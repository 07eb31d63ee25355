// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/MainThreadQueue.h"

namespace platform {

// Collects work posted under a lock and runs it, in posting order, on whichever thread calls
// RunPending.
MainThreadQueue& MainThreadQueue::Shared() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Taking the batch out lets work run unlocked: it may call Post, and what it adds waits
        // for the next call.
        batch.swap(_pending);
    }
    for (auto& work : batch) {
        work();
    }
    return batch.size();
}

}  // namespace platform
