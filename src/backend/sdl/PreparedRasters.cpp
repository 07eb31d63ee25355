// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/PreparedRasters.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace engine::sdl {

// Takes over the requests one slot each, then starts the threads. The slot vector is never resized
// after this, so Run and Take may hold references to a slot while the mutex is free.
PreparedRasters::PreparedRasters(std::vector<Request> requests) {
    _slots.reserve(requests.size());
    for (Request& request : requests) {
        _slots.push_back(Slot{std::move(request)});
    }
    // Never more threads than slots: two requests start two threads, ten start three, and none
    // starts none.
    const size_t threads = std::min(_slots.size(), MAX_THREADS);
    for (size_t i = 0; i < threads; ++i) {
        _threads.emplace_back([this] { Run(); });
    }
}

PreparedRasters::~PreparedRasters() {
    {
        std::lock_guard lock(_mutex);
        // Run's loop condition then fails for each thread as it comes back for more, so the joins
        // below wait only for rasters already begun.
        _next = _slots.size();  // nothing more is started
    }
    for (std::thread& thread : _threads) {
        thread.join();
    }
    // No lock is needed once the threads are joined. Taken slots hold null here, which
    // SDL_FreeSurface ignores.
    for (Slot& slot : _slots) {
        SDL_FreeSurface(slot.surface);
    }
}

void PreparedRasters::Run() {
    std::unique_lock lock(_mutex);
    while (_next < _slots.size()) {
        // The slot is claimed under the lock, so no two threads get the same one.
        Slot& slot = _slots[_next++];
        // Rasterising runs unlocked, so the threads work side by side and Take, Done and
        // TakenCount are not held up by it.
        lock.unlock();
        // The same call as the cache's own, so the pixels are the same.
        const std::string& text = slot.request.svg;
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        // Height 0 lets SDL_image derive the height from the picture's proportions.
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, slot.request.width, 0);
        SDL_RWclose(rw);
        lock.lock();
        slot.surface = surface;
        // Set even when the surface is null; otherwise a Take waiting for a text that does not
        // rasterise would never wake.
        slot.done = true;
        // Wakes all waiters, since each may be waiting for a different slot.
        _finished.notify_all();
    }
}

SDL_Surface* PreparedRasters::Take(const std::string& name, int width, int crop) {
    std::unique_lock lock(_mutex);
    // Slots already taken are passed over, so a raster asked for twice can be taken twice, once
    // from each slot.
    auto slot = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) {
        return !s.taken && s.request.width == width && s.request.crop == crop &&
               s.request.name == name;
    });
    if (slot == _slots.end()) {
        return nullptr;
    }
    // The wait releases the mutex, which the threads need to store their result. It also covers a
    // slot no thread has started on yet.
    _finished.wait(lock, [&] { return slot->done; });
    slot->taken = true;
    ++_taken;
    // Leaving null behind hands the surface over for good: the destructor has nothing to free for
    // this slot.
    return std::exchange(slot->surface, nullptr);
}

size_t PreparedRasters::TakenCount() const {
    std::lock_guard lock(_mutex);
    return _taken;
}

bool PreparedRasters::Done() const {
    std::lock_guard lock(_mutex);
    return std::all_of(_slots.begin(), _slots.end(), [](const Slot& slot) { return slot.done; });
}

}  // namespace engine::sdl
