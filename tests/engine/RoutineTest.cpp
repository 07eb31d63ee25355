// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/SceneDriver.h"
#include "platform/Log.h"

using engine::Routine;
using engine::RoutineHandle;
using engine::SceneDriver;
using engine::SceneObject;
using engine::WaitFrame;
using engine::WaitSeconds;
using ::testing::ElementsAre;

namespace {

// Sets a flag when the routine's frame is torn down, to show that ending a
// routine really frees it.
struct Guard {
    bool* gone;
    ~Guard() { *gone = true; }
};

// Hooks and routine bodies write to the same journal, so one list shows how routine steps
// interleave with the host's Start and Update.
struct RoutineTest : ::testing::Test {
    // Declared first so that it outlives the scene, whose hooks still write to it.
    std::vector<std::string> journal;
    SceneDriver driver{400, 800};
    SceneObject* host = SceneObject::Create("Host", driver.canvas());
    Recorder* recorder = host->AddComponent<Recorder>(&journal);

    // AddComponent runs while the fixture's members are initialised, so hooks the recorder notes
    // during that are dropped here, and a test's journal begins with its own first action.
    void SetUp() override { journal.clear(); }
    // Adds the frame number, so an entry shows in which frame a step ran as well as its order:
    // "resumed 1" means frame 1. Entries from the recorder's hooks carry no number.
    void Note(const std::string& what) {
        journal.push_back(what + " " + std::to_string(engine::Time::frameCount()));
    }
};

TEST_F(RoutineTest, WaitFrameRunsAtOnceThenOncePerFrameAfterTheUpdates) {
    // The closure is kept in a variable because a coroutine lambda's captures live in the closure
    // object, not in the coroutine frame. Calling a temporary lambda would leave `this` dangling
    // at the first resume.
    auto body = [this]() -> Routine {
        Note("start");
        co_await WaitFrame{};
        Note("resumed");
        co_await WaitFrame{};
        Note("end");
    };
    const RoutineHandle h = recorder->StartRoutine(body());
    EXPECT_TRUE(h.running());
    driver.Frame(3);
    // "start 0" comes from StartRoutine itself, before a frame has run. In frames 1 and 2 the
    // routine resumes after Host.Update, and frame 3 has just the update because the body ended in
    // frame 2.
    EXPECT_THAT(journal, ElementsAre("start 0", "Host.Start", "Host.Update", "resumed 1",
                                     "Host.Update", "end 2", "Host.Update"));
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, WaitSecondsResumesInTheFirstFrameAtOrPastTheTime) {
    // A negative value means not resumed yet, which the check after frame 29 relies on.
    float resumedAt = -1;
    auto body = [&]() -> Routine {
        co_await WaitSeconds{0.5f};
        resumedAt = engine::Time::time();
    };
    recorder->StartRoutine(body());
    // The driver's frames last 1/60 s, so 29 of them reach about 0.483 s and the thirtieth reaches
    // 0.5 s.
    driver.Frame(29);
    EXPECT_LT(resumedAt, 0);
    driver.Frame(1);
    EXPECT_NEAR(resumedAt, 0.5f, 1e-4);
}

TEST_F(RoutineTest, AWaiterResumesInTheFrameItsRoutineEnds) {
    // Both runs of inner write innerEnd. The first ends in frame 2; the nested one starts in that
    // frame, waits through frames 3 and 4, and leaves 4 behind.
    int64_t innerEnd = -1, outerResumed = -1, nestedResumed = -1;
    auto inner = [&]() -> Routine {
        co_await WaitFrame{};
        co_await WaitFrame{};
        innerEnd = engine::Time::frameCount();
    };
    auto outer = [&](RoutineHandle other) -> Routine {
        co_await other;
        outerResumed = engine::Time::frameCount();
        co_await inner();  // started on the same host, and waited for
        nestedResumed = engine::Time::frameCount();
    };
    // The waiter is started first, so it is checked before the routine it
    // waits for ends, and still resumes in that frame.
    RoutineHandle first;
    // Captures first by reference, because the handle is assigned after this routine has started.
    // It is read in frame 1, once the WaitFrame is over, so the assignment has to come before
    // driver.Frame.
    auto later = [&]() -> Routine {
        co_await WaitFrame{};
        co_await first;
        Note("after first");
    };
    recorder->StartRoutine(later());
    first = recorder->StartRoutine(inner());
    recorder->StartRoutine(outer(first));
    driver.Frame(5);
    EXPECT_EQ(outerResumed, 2);
    EXPECT_EQ(nestedResumed, 4);
    EXPECT_EQ(innerEnd, 4);
    EXPECT_THAT(journal, ::testing::Contains("after first 2"));
}

TEST_F(RoutineTest, StoppedRoutinesNeverResumeAndAreFreed) {
    bool outsideGone = false, selfGone = false;
    int steps = 0;
    // Captured by reference so that the routine can stop itself. Its body waits a frame before
    // using the handle, by which time StartRoutine has returned and filled it in.
    RoutineHandle selfHandle;
    auto looping = [&](bool* gone) -> Routine {
        // Lives in the coroutine frame. The loop has no exit, so the guard's destructor can run
        // only when the suspended frame is destroyed.
        Guard g{gone};
        while (true) {
            ++steps;
            co_await WaitFrame{};
        }
    };
    auto selfStopping = [&]() -> Routine {
        Guard g{&selfGone};
        co_await WaitFrame{};
        selfHandle.Stop();  // from inside: takes effect at the next wait
        co_await WaitFrame{};
        ADD_FAILURE() << "resumed after being stopped";
    };
    const RoutineHandle h = recorder->StartRoutine(looping(&outsideGone));
    selfHandle = recorder->StartRoutine(selfStopping());
    driver.Frame(2);
    // Stopping from outside takes effect at once: the handle and the guard are both checked before
    // another frame runs.
    h.Stop();
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(outsideGone);
    // Three by now, one step at the start and one in each of the two frames. The count has to stay
    // there through three more frames.
    const int stepsWhenStopped = steps;
    driver.Frame(3);
    EXPECT_EQ(steps, stepsWhenStopped);
    EXPECT_TRUE(selfGone);
    EXPECT_FALSE(selfHandle.running());
    h.Stop();  // stopping again is harmless
}

TEST_F(RoutineTest, StoppingARoutineStopsTheRoutineItAwaitsInPlaceButNotOneItAwaitsByHandle) {
    int nestedSteps = 0, independentSteps = 0;
    // Takes its counter as a pointer parameter, which is copied into the coroutine frame, so the
    // nested and the independent run count separately.
    auto counting = [](int* steps) -> Routine {
        while (true) {
            ++*steps;
            co_await WaitFrame{};
        }
    };
    const RoutineHandle independent = recorder->StartRoutine(counting(&independentSteps));
    // Awaiting a handle just waits for a routine that was started elsewhere, while co_await on a
    // fresh Routine, as in outerNesting, makes it a child that stops with its parent.
    auto outer = [&]() -> Routine { co_await independent; };
    auto outerNesting = [&]() -> Routine { co_await counting(&nestedSteps); };
    const RoutineHandle a = recorder->StartRoutine(outerNesting());
    const RoutineHandle b = recorder->StartRoutine(outer());
    driver.Frame(2);
    a.Stop();
    b.Stop();
    const int nestedWhenStopped = nestedSteps, independentWhenStopped = independentSteps;
    driver.Frame(3);
    EXPECT_EQ(nestedSteps, nestedWhenStopped)
        << "the nested routine ran on after its parent stopped";
    // One step for each of the three frames after the stop, which shows that stopping b left the
    // routine it was waiting for running.
    EXPECT_EQ(independentSteps, independentWhenStopped + 3);
    EXPECT_TRUE(independent.running());
}

TEST_F(RoutineTest, RoutinesEndWithTheirHostOrItsDeactivation) {
    bool gone = false, deactivatedGone = false;
    auto forever = [](bool* flag) -> Routine {
        Guard g{flag};
        while (true) {
            co_await WaitFrame{};
        }
    };
    // A routine that destroys its own host, then keeps waiting.
    auto destroyer = [this, &gone]() -> Routine {
        Guard g{&gone};
        co_await WaitFrame{};
        // The host is destroyed while its own routine is executing. The ten-second wait that
        // follows is far longer than the two frames driven, so the guard can fire only through
        // teardown, not because the body finished.
        engine::Destroy(host);
        co_await WaitSeconds{10};
    };
    SceneObject* other = SceneObject::Create("Other", driver.canvas());
    auto* otherHost = other->AddComponent<Recorder>(&journal);
    const RoutineHandle a = recorder->StartRoutine(destroyer());
    const RoutineHandle b = otherHost->StartRoutine(forever(&deactivatedGone));
    driver.Frame(2);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(a.running());
    other->SetActive(false);
    driver.Frame();
    EXPECT_TRUE(deactivatedGone);
    EXPECT_FALSE(b.running());

    // Set up before the call so that its error message is captured. Starting on an inactive object
    // does not throw; it returns a handle that is not running.
    platform::Log::Capture log;
    const RoutineHandle refused = otherHost->StartRoutine(forever(&deactivatedGone));
    EXPECT_FALSE(refused.running());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    platform::Log::Capture log;
    auto failing = []() -> Routine {
        co_await WaitFrame{};
        // Thrown after a wait, so it arises inside driver.Frame and not in StartRoutine. The
        // driver has to return normally, with the message in the error log.
        throw std::runtime_error("bad step");
    };
    const RoutineHandle h = recorder->StartRoutine(failing());
    driver.Frame(2);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "bad step"));
}

}  // namespace
