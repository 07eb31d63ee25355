// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/RasterWorker.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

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
        const std::string& text = job.cropped.empty() ? *job.svg : job.cropped;
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, job.width, 0);
        SDL_RWclose(rw);
        lock.lock();
        _finished.push_back(Finished{std::move(job), surface});
    }
}

}  // namespace engine::sdl
