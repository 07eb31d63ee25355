// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Scene;
struct RoutineState;

// Waits until the next frame (a routine resumes after the frame's Update
// calls).
struct WaitFrame {};

// Waits until `seconds` of scene time have passed, and at least one frame.
struct WaitSeconds {
    float seconds;
};

class Routine;

// A safe handle to a started routine. It stays valid after the routine has
// ended (running() then answers false). `co_await handle` inside another
// routine waits until that routine has ended, however it ends.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool running() const;
    explicit operator bool() const { return running(); }
    // Stops the routine: it never resumes again. Safe from inside the routine
    // itself, and on an ended or empty handle.
    void Stop() const;

  private:
    friend class Routine;
    friend class RoutineScheduler;
    friend class Component;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    std::shared_ptr<RoutineState> _state;
};

// The return type of a routine: a C++20 coroutine that may co_await
// WaitFrame{}, WaitSeconds{s}, a RoutineHandle, or another Routine (which is
// then started on the same host and waited for, and is stopped with the
// routine that awaits it; a routine awaited through its handle runs on its
// own). Start it with Component::StartRoutine.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::shared_ptr<RoutineState> state;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();

        // The wait itself is recorded by await_transform in the routine's
        // state; the awaiter only says whether to suspend.
        struct Awaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitFrame);
        Awaiter await_transform(WaitSeconds wait);
        Awaiter await_transform(const RoutineHandle& other);
        Awaiter await_transform(Routine nested);
    };

    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

  private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

// Runs the routines of one scene. Owned by the scene.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(Scene& scene) : _scene(scene) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    // Resumes every routine whose wait is over, in the order they were
    // started; a routine whose awaited routine ends in this pass resumes in
    // the same frame.
    void ResumeReady();
    // Ends every routine hosted by that component.
    void StopHostedBy(const Component* host);
    void StopAll();
    size_t count() const { return _routines.size(); }
    // Scene seconds until the earliest routine waiting for time wakes;
    // infinity when none does. Routines waiting for the next frame are not
    // counted: most poll something each frame (is the popup gone yet?) and
    // those that animate change what is drawn, which keeps frames coming
    // anyway. A routine that waits for another wakes with that one.
    double SecondsToNextWake() const;

  private:
    static void Resume(RoutineState& state);
    static void Stop(RoutineState& state);
    static void Release(RoutineState& state);
    bool Ready(const RoutineState& state) const;
    void Prune();

    Scene& _scene;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    friend struct Routine::promise_type;
    friend class RoutineHandle;
};

}  // namespace engine
