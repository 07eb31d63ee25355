// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "platform/Log.h"

namespace engine {

// Runs coroutines hosted by components. Start moves the frame out of a Routine into a shared
// RoutineState and resumes it at once; each co_await goes through an await_transform that notes in
// the state what to wait for, and ResumeReady resumes the routines whose wait is over. Stop marks
// a routine done, but its frame is destroyed only once it is not running.
struct RoutineState {
    Routine::Handle handle;
    Ref<Component> host;
    RoutineScheduler* scheduler = nullptr;
    enum class Wait { None, Frame, Seconds, Other } wait = Wait::None;
    // The frame in which the wait began; Ready asks for a later one.
    int64_t frame = 0;
    double until = 0;
    std::shared_ptr<RoutineState> other;
    // The awaited routine was started by this one's co_await of a Routine:
    // it is part of this routine and ends with it.
    bool otherIsNested = false;
    // Set by Stop as well as by a normal end, so a routine can be done while its frame still runs.
    bool done = false;
    bool running = false;
};

bool RoutineHandle::running() const {
    return _state && !_state->done;
}

void RoutineHandle::Stop() const {
    if (_state) {
        RoutineScheduler::Stop(*_state);
    }
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();  // never started
    }
}

// Suspending at the end keeps the finished frame alive, so that Resume can still ask done() and
// Release can destroy it.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
    return {};
}

// The exception goes no further: the routine ends as if it had returned, and a routine awaiting it
// carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Exception in a routine: ") + e.what());
    } catch (...) {
        platform::Log::Error("Exception in a routine");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitFrame) {
    state->wait = RoutineState::Wait::Frame;
    state->frame = state->scheduler->_scene.frameCount();
    return {false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitSeconds wait) {
    const Scene& scene = state->scheduler->_scene;
    state->wait = RoutineState::Wait::Seconds;
    // Because of this frame count, a wait of zero seconds still lasts into the next frame.
    state->frame = scene.frameCount();
    state->until = scene.time() + static_cast<double>(wait.seconds);
    return {false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    if (!other.running()) {
        return {true};
    }
    state->wait = RoutineState::Wait::Other;
    state->other = other._state;
    return {false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine nested) {
    Component* host = state->host.get();
    if (host == nullptr) {
        return {true};
    }
    // Start runs the nested routine up to its first wait. If it ends within that, or could not
    // start, the awaiter is ready and this routine goes on without suspending.
    Awaiter awaiter = await_transform(state->scheduler->Start(*host, std::move(nested)));
    state->otherIsNested = !awaiter.ready;
    return awaiter;
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine._handle) {
        return {};  // moved from
    }
    const SceneObject* o = host.sceneObject();
    if (o == nullptr || !o->activeInHierarchy() || o->isDestroying()) {
        platform::Log::Error("A routine cannot start on an inactive object: " +
                             (o ? o->Path() : "?"));
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine._handle;
    // The state owns the frame now; left set, the handle would make the Routine's destructor
    // destroy it too.
    routine._handle = nullptr;
    state->host = &host;
    state->scheduler = this;
    state->handle.promise().state = state;
    // Listed before it first runs, so that StopHostedBy called from inside the routine finds it.
    _routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(RoutineState& s) {
    // Cleared before resuming, because the next co_await writes the new wait during resume().
    s.wait = RoutineState::Wait::None;
    s.other.reset();
    s.otherIsNested = false;
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done()) {
        s.done = true;
    }
    // Also true when the routine was stopped while it ran; Stop left the release to this point.
    if (s.done) {
        Release(s);
    }
}

void RoutineScheduler::Stop(RoutineState& s) {
    if (s.done) {
        return;
    }
    s.done = true;
    // Only a nested routine ends with its parent; one awaited through a handle keeps running.
    if (s.other && s.otherIsNested) {
        Stop(*s.other);
    }
    if (!s.running) {
        Release(s);  // a running routine is released when it next suspends
    }
}

void RoutineScheduler::Release(RoutineState& s) {
    if (s.handle) {
        Routine::Handle h = s.handle;
        s.handle = nullptr;
        // Breaks the cycle state -> frame -> promise -> state.
        h.promise().state.reset();
        h.destroy();
    }
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    switch (s.wait) {
        case RoutineState::Wait::Frame:
            return _scene.frameCount() > s.frame;
        case RoutineState::Wait::Seconds:
            // A wait of 0.5 begun at time 10 ends in the first later frame whose time is at least
            // 10.5.
            return _scene.frameCount() > s.frame && _scene.time() >= s.until;
        case RoutineState::Wait::Other:
            return !s.other || s.other->done;
        case RoutineState::Wait::None:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeReady() {
    bool anyEnded = true;
    // Goes round again whenever a routine ended, so that one waiting for it goes on in the same
    // frame. A nested routine is listed after its parent, so the parent was already passed over
    // when it ends.
    while (anyEnded) {
        anyEnded = false;
        // Resumed code may start or stop routines, which changes _routines; the copy also keeps
        // each state alive during the loop.
        const auto snapshot = _routines;
        for (const auto& s : snapshot) {
            if (s->done || s->running) {
                continue;
            }
            const Component* host = s->host.get();
            const SceneObject* o = host ? host->sceneObject() : nullptr;
            // An inactive host ends its routines for good; they are not paused.
            if (o == nullptr || !o->activeInHierarchy()) {
                Stop(*s);
                anyEnded = true;
                continue;
            }
            if (!Ready(*s)) {
                continue;
            }
            Resume(*s);
            anyEnded = anyEnded || s->done;
        }
        Prune();
    }
}

void RoutineScheduler::StopHostedBy(const Component* host) {
    const auto snapshot = _routines;
    for (const auto& s : snapshot) {
        // Compares through the handle, so this must be called while the host still exists.
        if (!s->done && s->host.get() == host) {
            Stop(*s);
        }
    }
    Prune();
}

void RoutineScheduler::StopAll() {
    const auto snapshot = _routines;
    for (const auto& s : snapshot) {
        Stop(*s);
    }
    Prune();
}

// Gives 0.5 for a wait until 10.5 at time 10, and 0 for one overdue. Routines waiting for a frame
// are left out, so infinity does not mean that none are left.
double RoutineScheduler::SecondsToNextWake() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& s : _routines) {
        if (s->done) {
            continue;
        }
        if (s->wait == RoutineState::Wait::Seconds) {
            soonest = std::min(soonest, std::max(0.0, s->until - _scene.time()));
        } else if (s->wait == RoutineState::Wait::Other && (!s->other || s->other->done)) {
            return 0;
        }
    }
    return soonest;
}

// A stopped routine that is still running stays listed until a later call finds it suspended.
void RoutineScheduler::Prune() {
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(),
                                   [](const auto& s) { return s->done && !s->running; }),
                    _routines.end());
}

}  // namespace engine
