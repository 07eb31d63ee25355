// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine::sdl {

// SVG sprite rasters made ahead, on threads of their own, for a renderer
// that does not exist yet: the first screen's pictures are rasterised while
// the window and its renderer open, which takes about as long (rasterising
// needs no renderer). Each is asked for as the texture cache keys its
// rasters, and the cache takes it instead of rasterising the first time it
// needs that very raster (see TextureCache::UsePrepared); one asked for a
// size the screen did not come out at is simply never taken.
class PreparedRasters {
  public:
    struct Request {
        std::string name;
        int width = 0;
        int crop = 0;     // the cache's code of the part rasterised
        std::string svg;  // the text that rasterises as that part
    };

    // A screen's first frame names a few pictures; more threads than that
    // would only compete with the window's opening for the processors.
    static constexpr size_t MAX_THREADS = 3;

    explicit PreparedRasters(std::vector<Request> requests);
    // Waits for the rasters under way; frees those not taken.
    ~PreparedRasters();
    PreparedRasters(const PreparedRasters&) = delete;
    PreparedRasters& operator=(const PreparedRasters&) = delete;

    // The raster asked for under this name, width and crop, once it is made
    // (waiting for it); the caller owns it. Null when none was asked for,
    // it was taken already, or the text would not rasterise.
    SDL_Surface* Take(const std::string& name, int width, int crop);
    size_t TakenCount() const;
    // Whether every raster asked for is made.
    bool Done() const;

  private:
    struct Slot {
        Request request;
        SDL_Surface* surface = nullptr;
        bool done = false;
        bool taken = false;
    };
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _finished;
    std::vector<Slot> _slots;
    size_t _next = 0;  // the first slot no thread has started on
    size_t _taken = 0;
    std::vector<std::thread> _threads;  // last: they start once the rest exists
};

}  // namespace engine::sdl
