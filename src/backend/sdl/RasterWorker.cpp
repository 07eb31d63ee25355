// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/RasterWorker.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

bool SurfaceIsOpaque(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4) {
        return false;
    }
    if (f->Amask == 0) {
        return true;
    }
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

RasterWorker::RasterWorker() : _thread([this] { Run(); }) {}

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

std::vector<RasterWorker::Finished> RasterWorker::TakeFinished() {
    std::lock_guard lock(_mutex);
    return std::exchange(_finished, {});
}

void RasterWorker::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) {
            return;
        }
        Job job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        Finished done;
        if (job.from != nullptr) {
            done.stretched =
                job.to != nullptr && SDL_SoftStretchLinear(const_cast<SDL_Surface*>(job.from),
                                                           nullptr, job.to, nullptr) == 0;
            done.opaque = done.stretched && SurfaceIsOpaque(job.to);
        } else {
            const std::string& text = job.cropped.empty() ? *job.svg : job.cropped;
            SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
            done.surface = IMG_LoadSizedSVG_RW(rw, job.width, 0);
            SDL_RWclose(rw);
            // Here rather than on the renderer's thread: it reads every pixel.
            done.opaque = done.surface != nullptr && SurfaceIsOpaque(done.surface);
        }
        done.job = std::move(job);
        lock.lock();
        _finished.push_back(std::move(done));
    }
}

}  // namespace engine::sdl
