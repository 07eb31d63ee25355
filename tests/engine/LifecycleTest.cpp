// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/testing/SceneDriver.h"
#include "platform/Log.h"

using engine::SceneDriver;
using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Pins down when and in what order the scene calls component hooks. Recorders attached to objects
// under the canvas write their hook calls as text into one shared journal, and the tests compare
// that journal with the exact list they expect. Waking, enabling and disabling show up during the
// call that causes them, while Start and Update need a frame from the driver. Many tests therefore
// clear the journal between phases, so that a list holds only what the last step caused.
struct LifecycleTest : ::testing::Test {
    // Declared first so that it outlives the scene, whose hooks still write to it.
    std::vector<std::string> journal;
    SceneDriver driver{400, 800};

    // On an active object the new recorder has already written Awake and OnEnable when this
    // returns. A callback set on the result is thus in time for updates but too late for Awake.
    Recorder* Add(SceneObject* o) { return o->AddComponent<Recorder>(&journal); }
    SceneObject* Make(const char* name, SceneObject* parent) {
        return SceneObject::Create(name, parent);
    }
};

TEST_F(LifecycleTest, HooksRunInTreeOrderAwakeAtOnceStartBeforeTheFirstUpdate) {
    SceneObject* a = Make("A", driver.canvas());
    SceneObject* b = Make("B", a);
    SceneObject* c = Make("C", driver.canvas());
    // Added in the order C, B, A, which differs from the tree order, so the test can tell them
    // apart: Awake follows the order of adding, Start and Update follow the tree.
    Add(c);
    Add(b);
    Add(a);
    EXPECT_THAT(journal, ElementsAre("C.Awake", "C.OnEnable", "B.Awake", "B.OnEnable", "A.Awake",
                                     "A.OnEnable"));
    journal.clear();
    driver.Frame();
    // Depth first: A, its child B, then A's sibling C.
    EXPECT_THAT(journal,
                ElementsAre("A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update"));
    journal.clear();
    driver.Frame();
    EXPECT_THAT(journal, ElementsAre("A.Update", "B.Update", "C.Update"));
}

// The scene keeps the components that have frame hooks in a list; each
// change of the tree's shape must show in the next frame's order.
TEST_F(LifecycleTest, UpdatesFollowTheTreeOrderAsTheTreeIsRearranged) {
    SceneObject* a = Make("A", driver.canvas());
    SceneObject* b = Make("B", driver.canvas());
    SceneObject* c = Make("C", driver.canvas());
    for (SceneObject* o : {a, b, c}) {
        Add(o);
    }
    // Gets the Start calls out of the way before the order of updates is compared.
    driver.Frame();
    // Runs one more frame on each call and returns the names of the objects updated in it, in
    // order.
    auto updates = [&] {
        journal.clear();
        driver.Frame();
        std::vector<std::string> out;
        for (const std::string& line : journal) {
            // The dot matters: "A.FixedUpdate" does not end with ".Update". The 7 below is the
            // length of that ending.
            if (line.ends_with(".Update")) {
                out.push_back(line.substr(0, line.size() - 7));
            }
        }
        return out;
    };
    EXPECT_THAT(updates(), ElementsAre("A", "B", "C"));
    c->SetAsFirstSibling();
    EXPECT_THAT(updates(), ElementsAre("C", "A", "B"));
    // A is now a child of B and so comes after it, although A was created first.
    a->SetParent(b, false);
    EXPECT_THAT(updates(), ElementsAre("C", "B", "A"));
    engine::Template tpl("T");
    tpl.root()->AddComponent<Recorder>(&journal);
    // The copy becomes a child of C and has to be updated between C and B, not at the end where a
    // newcomer would land in a plain list.
    engine::Instantiate(tpl.root(), c);
    EXPECT_THAT(updates(), ElementsAre("C", "T", "B", "A"));
    // Destroying B takes its child A along.
    engine::Destroy(b);
    EXPECT_THAT(updates(), ElementsAre("C", "T"));
    engine::Destroy(c->GetComponent<Recorder>());
    // The new recorder is younger than the one on T but must still run before it, since C is the
    // parent. The first frame afterwards is run without a check; the second is compared.
    Add(c);
    updates();
    EXPECT_THAT(updates(), ElementsAre("C", "T")) << "a component added anew";
    // T is still active itself but falls silent along with its parent.
    c->SetActive(false);
    EXPECT_THAT(updates(), ElementsAre());
    c->SetActive(true);
    EXPECT_THAT(updates(), ElementsAre("C", "T"));
}

TEST_F(LifecycleTest, ActivationAndEnablingDriveAwakeEnableAndDisable) {
    SceneObject* parent = Make("P", driver.canvas());
    parent->SetActive(false);
    SceneObject* child = Make("K", parent);
    Recorder* r = Add(child);
    EXPECT_THAT(journal, IsEmpty()) << "nothing wakes under an inactive parent";
    driver.Frame();
    EXPECT_THAT(journal, IsEmpty());

    // The Awake held back so far comes at once on activation, without waiting for a frame.
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("K.Awake", "K.OnEnable"));
    journal.clear();
    // Disabled after waking but before its first frame, so Start is still owed and is delivered in
    // the first frame after enabling.
    r->SetEnabled(false);
    driver.Frame();
    EXPECT_THAT(journal, ElementsAre("K.OnDisable")) << "a disabled component is not started";
    journal.clear();
    r->SetEnabled(true);
    driver.Frame();
    EXPECT_THAT(journal, ElementsAre("K.OnEnable", "K.Start", "K.Update"));
    journal.clear();
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("K.OnDisable", "K.OnEnable")) << "Awake and Start run once";
}

TEST_F(LifecycleTest, AnAwakeThatHidesItsObjectIsNotEnabled) {
    SceneObject* a = Make("A", driver.canvas());
    engine::Template tpl("T");
    // The callback has to be in place before Awake runs, and Awake runs inside AddComponent on a
    // live object. It is therefore set on the template, and the copy brings it along.
    tpl.root()->AddComponent<Recorder>(&journal)->onAwake = [](Recorder& r) {
        r.sceneObject()->SetActive(false);
    };
    SceneObject* copy = engine::Instantiate(tpl.root(), a);
    // One Awake, from the copy alone: the template's own recorder does not wake. OnEnable is
    // missing because the object was already inactive when Awake returned.
    EXPECT_THAT(journal, ElementsAre("T.Awake"));
    EXPECT_FALSE(copy->activeSelf());
    driver.Frame();
    // Awake is not repeated, so its callback does not hide the object again.
    copy->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("T.Awake", "T.OnEnable"));
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartOnTheNextFrame) {
    SceneObject* a = Make("A", driver.canvas());
    SceneObject* b = Make("B", driver.canvas());
    bool added = false;
    Add(a)->onUpdate = [&](Recorder&) {
        // Without this flag another recorder would be added to B in every frame.
        if (!added) {
            added = true;
            Add(b);
        }
    };
    driver.Frame();
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake",
                                     "B.OnEnable"));
    journal.clear();
    driver.Frame();
    // B comes after A in the tree, yet its Start precedes A's Update: pending starts are dealt
    // with before the frame's updates.
    EXPECT_THAT(journal, ElementsAre("B.Start", "A.Update", "B.Update"));
}

TEST_F(LifecycleTest, DeactivatingALaterObjectDuringUpdateSkipsItThisFrame) {
    SceneObject* a = Make("A", driver.canvas());
    SceneObject* b = Make("B", driver.canvas());
    // B has already started in this frame when A hides it, so the journal shows B.Start and then
    // OnDisable in the place of its Update.
    Add(a)->onUpdate = [&](Recorder&) { b->SetActive(false); };
    Add(b);
    driver.Frame();
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start",
                                     "B.Start", "A.Update", "B.OnDisable"));
}

TEST_F(LifecycleTest, FixedStepsRunAtFiftyHertzBeforeTheFrameUpdate) {
    SceneObject* a = Make("A", driver.canvas());
    int fixed = 0;
    Recorder* r = Add(a);
    // Fixed steps are left out of the journal unless asked for, which keeps the frame lists of the
    // other tests short.
    r->noteFixed = true;
    r->onFixedUpdate = [&](Recorder&) { ++fixed; };
    driver.Advance(1.0f);
    EXPECT_EQ(fixed, 50);
    EXPECT_EQ(driver.scene().fixedStepCount(), 50);

    journal.clear();
    // At 0.02 seconds a step, 0.1 seconds make five fixed steps, followed by a single Update for
    // the whole frame.
    driver.scene().Step(0.1f);
    EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "A.FixedUpdate", "A.FixedUpdate",
                                     "A.FixedUpdate", "A.FixedUpdate", "A.Update"));

    // A stall of five seconds hands at most a third of a second to fixed
    // steps instead of 250.
    fixed = 0;
    driver.scene().Step(5.0f);
    // A third of a second holds 16.7 steps of 0.02, so the range leaves a step of room for
    // remainders and rounding.
    EXPECT_GE(fixed, 16);
    EXPECT_LE(fixed, 18);
}

TEST_F(LifecycleTest, TimeReadsTheCurrentSceneAndTheManualClock) {
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    engine::Time::SetTargetFrameRate(30);
    EXPECT_EQ(driver.scene().targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);

    // The driver's frames last 1/60 of a second even though the target rate was just set to 30.
    driver.Frame(3);
    EXPECT_EQ(engine::Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(engine::Time::time(), 3.0f / 60);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 60);

    platform::ManualClock clock;
    engine::Scene& scene = driver.scene();
    scene.Tick(clock);  // the first tick lasts nothing
    EXPECT_FLOAT_EQ(scene.deltaTime(), 0);
    clock.Advance(0.25);
    // A tick lasts as long as the clock has moved since the tick before it.
    scene.Tick(clock);
    EXPECT_FLOAT_EQ(scene.deltaTime(), 0.25f);
    EXPECT_EQ(engine::Screen::width(), 400);
    EXPECT_EQ(engine::Screen::height(), 800);
}

TEST_F(LifecycleTest, ApplicationEventsReachEveryActiveEnabledComponentInTreeOrder) {
    Add(Make("A", driver.canvas()));
    Add(Make("B", driver.canvas()))->SetEnabled(false);
    SceneObject* c = Make("C", driver.canvas());
    Add(c);
    // D is active itself, but its parent is about to be hidden, which must keep the events from it
    // too.
    Add(Make("D", c));
    c->SetActive(false);
    Add(Make("E", driver.canvas()));
    // Drops the wake, enable and disable entries that the setup has written.
    journal.clear();
    driver.scene().NotifyFocus(false);
    driver.scene().NotifyPause(true);
    driver.scene().NotifyQuit();
    // An event reaches A and E before the next one is sent, so the entries are grouped by event
    // and not by object.
    EXPECT_THAT(journal, ElementsAre("A.Focus(false)", "E.Focus(false)", "A.Pause(true)",
                                     "E.Pause(true)", "A.Quit", "E.Quit"));
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    // Has to exist before the frame that throws in order to see the error.
    platform::Log::Capture log;
    SceneObject* a = Make("A", driver.canvas());
    SceneObject* b = Make("B", driver.canvas());
    Add(a)->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Add(b);
    driver.Frame();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Exception in Update of Canvas/A: boom"));
    // B comes after A, so its Update being last shows that the rest of the frame still ran.
    EXPECT_EQ(journal.back(), "B.Update");
}

}  // namespace
