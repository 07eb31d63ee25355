// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work that other threads hand back to the game's main thread. The game
// loop runs what is pending once per frame, so callbacks of background work
// (an app-events client that has finished starting, say) run where every
// other piece of game code runs and need no locks of their own.
class MainThreadQueue {
  public:
    // The queue the game loop drains.
    static MainThreadQueue& Shared();

    // Safe from any thread.
    void Post(std::function<void()> work);
    // Runs, on the calling (main) thread, everything posted before the call,
    // in posting order; work posted meanwhile waits for the next call.
    // Answers how many pieces of work ran.
    size_t RunPending();

  private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace platform
