// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/RasterWorker.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

// Compares the alpha bits of each pixel with the format's full alpha mask and stops at the first
// that falls short. With a mask of 0xFF000000, the pixel 0x80FFFFFF gives 0x80000000 and the
// answer is false.
bool SurfaceIsOpaque(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4) {
        return false;
    }
    if (f->Amask == 0) {
        return true;
    }
    // Rows are stepped by pitch in bytes, not by width, because a surface may pad its rows.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) {
                return false;
            }
        }
    }
    return true;
}

// Each pair keeps the colour channels in the same places, so pixels can be reread under the new
// format without conversion. A format not listed, including one already without alpha, gives 0.
uint32_t FormatWithoutAlpha(uint32_t format) {
    switch (format) {
        case SDL_PIXELFORMAT_ABGR8888:
            return SDL_PIXELFORMAT_XBGR8888;
        case SDL_PIXELFORMAT_ARGB8888:
            return SDL_PIXELFORMAT_XRGB8888;
        case SDL_PIXELFORMAT_RGBA8888:
            return SDL_PIXELFORMAT_RGBX8888;
        case SDL_PIXELFORMAT_BGRA8888:
            return SDL_PIXELFORMAT_BGRX8888;
        default:
            return 0;
    }
}

SDL_Surface* RasterWorker::Stretched(SDL_Surface* raster, bool opaque, int width, int height) {
    // An opaque raster is kept without its alpha channel (see TextureCache):
    // the same bytes, read so.
    const Uint32 without = FormatWithoutAlpha(raster->format->format);
    const Uint32 format = opaque && without != 0 ? without : raster->format->format;
    // This surface only borrows the raster's pixels. The raster must therefore stay alive until
    // the stretch is done, and is freed last.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(raster->pixels, raster->w, raster->h, 32,
                                                           raster->pitch, format);
    // Made in the same format as the source, because SDL's linear stretch does not convert between
    // formats.
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    if (from == nullptr || to == nullptr ||
        SDL_SoftStretchLinear(from, nullptr, to, nullptr) != 0) {
        SDL_FreeSurface(to);
        to = nullptr;
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(raster);
    return to;
}

RasterWorker::RasterWorker() : _thread([this] { Run(); }) {}

// Setting the flag and clearing the queue under one lock means the thread can finish at most the
// job in hand. Results are freed only after the join, because that last job still adds its own to
// the list.
RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_one();
    _thread.join();
    for (Finished& done : _finished) {
        SDL_FreeSurface(done.surface);
    }
}

void RasterWorker::Request(Job job) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

// The predicate runs with the mutex held, so it must not call back into this worker. A job under
// way has already left the queue and still turns up in TakeFinished.
void RasterWorker::Cancel(const std::function<bool(const Job&)>& stale) {
    std::lock_guard lock(_mutex);
    std::erase_if(_queue, stale);
}

std::vector<RasterWorker::Finished> RasterWorker::TakeFinished() {
    std::lock_guard lock(_mutex);
    return std::exchange(_finished, {});
}

void RasterWorker::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        // The condition is checked before sleeping, so a job queued while the thread was busy is
        // not missed even though its notification found nobody waiting.
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) {
            return;
        }
        // The job is moved out before unlocking, so Request and Cancel can change the queue while
        // it is worked on.
        Job job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        Finished done;
        // A set `from` alone decides that this is a stretch; the SVG fields are then ignored and
        // `surface` stays null. The result lands in `to`, and `stretched` tells whether it did.
        if (job.from != nullptr) {
            done.stretched =
                job.to != nullptr && SDL_SoftStretchLinear(const_cast<SDL_Surface*>(job.from),
                                                           nullptr, job.to, nullptr) == 0;
            done.opaque = done.stretched && SurfaceIsOpaque(job.to);
        } else {
            // The cropped text wins when there is one. Otherwise `svg` is dereferenced, so a
            // raster job must set one or the other.
            const std::string& text = job.cropped.empty() ? *job.svg : job.cropped;
            SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
            done.surface = IMG_LoadSizedSVG_RW(rw, job.width, 0);
            SDL_RWclose(rw);
            // Here rather than on the renderer's thread: it reads every pixel.
            done.opaque = done.surface != nullptr && SurfaceIsOpaque(done.surface);
            // Opacity is judged on the raster before stretching, since Stretched needs it to pick
            // the format. Blending opaque pixels linearly keeps them opaque, so the answer holds
            // for the result too. `stretched` stays false for this kind of job.
            if (done.surface != nullptr && job.stretchWidth > 0) {
                done.surface =
                    Stretched(done.surface, done.opaque, job.stretchWidth, job.stretchHeight);
                done.opaque = done.opaque && done.surface != nullptr;
            }
        }
        // Moved only now, because the text being rasterised may live inside the job itself.
        done.job = std::move(job);
        lock.lock();
        _finished.push_back(std::move(done));
    }
}

}  // namespace engine::sdl
