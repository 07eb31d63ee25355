// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/render/FramePacer.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Image.h"

using engine::FramePacer;
using engine::Routine;
using engine::SceneDriver;
using engine::SceneObject;
using engine::WaitFrame;
using engine::WaitSeconds;

namespace {

// Asks for a frame from every Update while it is enabled, as a tween in its
// delay does.
struct KeepsMoving : engine::Component {
    void Update() override { scene()->RequestFrame(); }
};

// One frame as a loop makes it: the step, then the list offered to the pacer.
bool Frame(SceneDriver& driver, FramePacer& pacer) {
    driver.Frame();
    return pacer.NeedsDraw(driver.scene().BuildDrawList());
}

TEST(FramePacer, DrawsOnlyWhatChangedOrWhatTheScreenLost) {
    SceneDriver driver(400, 800);
    SceneObject* box = SceneObject::Create("Box", driver.canvas());
    auto* image = box->AddComponent<engine::Image>();
    FramePacer pacer;
    EXPECT_TRUE(Frame(driver, pacer));   // the first frame
    EXPECT_FALSE(Frame(driver, pacer));  // the same list again
    image->color = engine::Color{1, 0, 0, 1};
    EXPECT_TRUE(Frame(driver, pacer));
    EXPECT_FALSE(Frame(driver, pacer));
    pacer.Invalidate();  // a window exposed again, a raster arrived
    EXPECT_TRUE(Frame(driver, pacer));
    EXPECT_FALSE(Frame(driver, pacer));
    EXPECT_EQ(pacer.framesDrawn(), 3);
    EXPECT_EQ(pacer.framesSkipped(), 3);
}

// What the scene has under way, and how long a loop may then sleep once
// nothing changed for a while.
TEST(FramePacer, RestsOnlyWhenNothingIsDueAndNoLongerThanTheNextRoutine) {
    constexpr double POLL = 0.25;
    const double NOW = 0;
    struct Case {
        const char* what;
        std::function<void(SceneDriver&, SceneObject*)> setUp;
        double rest;  // NOW: no rest
    };
    const Case cases[] = {
        {"nothing under way", [](SceneDriver&, SceneObject*) {}, POLL},
        {"a routine polling each frame",
         [](SceneDriver&, SceneObject* host) {
             host->AddComponent<KeepsMoving>()->SetEnabled(false);
             host->GetComponent<KeepsMoving>()->StartRoutine([]() -> Routine {
                 for (;;) {
                     co_await WaitFrame{};
                 }
             }());
         },
         POLL},
        {"a routine due before the poll",
         [](SceneDriver&, SceneObject* host) {
             auto* c = host->AddComponent<KeepsMoving>();
             c->SetEnabled(false);
             c->StartRoutine([]() -> Routine { co_await WaitSeconds{0.1f}; }());
         },
         0.1},
        {"a routine due after the poll",
         [](SceneDriver&, SceneObject* host) {
             auto* c = host->AddComponent<KeepsMoving>();
             c->SetEnabled(false);
             c->StartRoutine([]() -> Routine { co_await WaitSeconds{5}; }());
         },
         POLL},
        {"a component asking for frames",
         [](SceneDriver&, SceneObject* host) { host->AddComponent<KeepsMoving>(); }, NOW},
        {"a finger held down",
         [](SceneDriver& driver, SceneObject*) {
             driver.Press(engine::Vector2{10, 10});
         },
         NOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneDriver driver(400, 800);
        SceneObject* host = SceneObject::Create("Host", driver.canvas());
        host->AddComponent<engine::Image>();
        FramePacer pacer(FramePacer::Options{.quietFramesBeforeRest = 3, .restPoll = POLL});
        c.setUp(driver, host);
        for (int i = 0; i < 3; ++i) {
            Frame(driver, pacer);
            EXPECT_EQ(pacer.RestSeconds(driver.scene()), 0) << "quiet frame " << i;
        }
        Frame(driver, pacer);
        // The timed routine started a few frames ago: less is left of it.
        EXPECT_NEAR(pacer.RestSeconds(driver.scene()),
                    c.rest == 0.1 ? 0.1 - 4 * driver.frameSeconds() : c.rest, 1e-4);
    }
}

TEST(FramePacer, NextWakeIsInfiniteOnceEveryRoutineEnded) {
    SceneDriver driver(400, 800);
    auto* host = SceneObject::Create("Host", driver.canvas())->AddComponent<KeepsMoving>();
    host->SetEnabled(false);
    host->StartRoutine([]() -> Routine { co_await WaitSeconds{0.5f}; }());
    driver.Frame();
    EXPECT_NEAR(driver.scene().SecondsToNextWake(), 0.5 - driver.frameSeconds(), 1e-4);
    driver.Advance(0.6f);
    EXPECT_TRUE(std::isinf(driver.scene().SecondsToNextWake()));
}

}  // namespace
