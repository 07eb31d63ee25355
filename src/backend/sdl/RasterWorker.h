// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine::sdl {

// Whether every pixel of a 32-bit surface is fully opaque (always, without
// an alpha channel); false for any other format (its alpha is not ours to
// judge).
bool SurfaceIsOpaque(const SDL_Surface* surface);
// The same 32-bit layout with the alpha byte unused; 0 when there is none.
uint32_t FormatWithoutAlpha(uint32_t format);

// Rasterises SVG sprites on a thread of its own, so that a screen meeting
// many new pictures (a list of toppings, a large tutorial page) does not
// stall the frame that first shows them; and stretches rasters into the
// pixels of textures the renderer's thread made (a background at
// 1536 x 2048 takes 15 ms or more). Making textures stays on the renderer's
// thread.
class RasterWorker {
  public:
    struct Job {
        std::string name;
        int width = 0;
        int crop = 0;  // the cache's code of the part rasterised
        // The file's bytes; must outlive the job (the cache keeps them).
        const std::string* svg = nullptr;
        // Or, for a part of the picture, its own text (see SvgShowingRegion).
        std::string cropped;
        // Or a stretch instead of a raster: `from` (left alone until the job
        // is taken back) stretched linearly onto `to`, as the software
        // renderer stretches a scaled draw. Neither is owned by the job.
        const SDL_Surface* from = nullptr;
        SDL_Surface* to = nullptr;
        // Or a raster answered stretched to this size (the raster itself is
        // dropped), in the format the renderer's copy of it would have.
        int stretchWidth = 0, stretchHeight = 0;
    };
    struct Finished {
        Job job;
        SDL_Surface* surface = nullptr;  // null: the file would not rasterise
        // A stretch: whether it was made. Either: every pixel is opaque.
        bool stretched = false;
        bool opaque = false;
    };

    RasterWorker();
    // Waits for the job under way; the ones not started are dropped.
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    void Request(Job job);
    // Drops the jobs not started yet that `stale` answers true for.
    void Cancel(const std::function<bool(const Job&)>& stale);
    // The jobs done since the last call, in the order they were asked for;
    // the caller owns their surfaces.
    std::vector<Finished> TakeFinished();

  private:
    void Run();
    // The raster stretched to width x height; takes the raster.
    static SDL_Surface* Stretched(SDL_Surface* raster, bool opaque, int width, int height);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _queue;
    std::vector<Finished> _finished;
    bool _stopping = false;
    std::thread _thread;  // last: starts once everything above exists
};

}  // namespace engine::sdl
