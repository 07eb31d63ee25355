// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Template.h"
#include "engine/input/PointerEvents.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

using engine::Ref;
using engine::SceneDriver;
using engine::SceneObject;
using ::testing::ElementsAre;

namespace {

// Checks when destroyed objects really go and which callbacks they still get. Recorder components
// append their hook calls to one shared journal, and Ref handles tell whether an object is still
// alive. In a live scene Destroy first marks its target, so a test has to run a frame or a whole
// gesture before the handles read empty, while objects under a template go at once. A second
// fixture adds targets that can destroy themselves inside pointer handlers and write to the same
// journal.
struct DestroyTest : ::testing::Test {
    // Declared first so that it outlives the scene, whose hooks still write to it.
    std::vector<std::string> journal;
    SceneDriver driver{400, 800};

    SceneObject* Make(const char* name, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->AddComponent<Recorder>(&journal);
        return o;
    }
    Recorder* RecorderOf(SceneObject* o) { return o->GetComponent<Recorder>(); }
};

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrameThenHandlesReadEmpty) {
    SceneObject* a = Make("A", driver.canvas());
    SceneObject* b = Make("B", driver.canvas());
    // The raw pointer b dangles once the frame has freed the object, so what is checked afterwards
    // goes through these handles.
    const Ref<SceneObject> refB = b;
    const Ref<Recorder> refRecorder = RecorderOf(b);
    // The hook stores what it saw because the handles are empty by the time Frame returns.
    bool sawItDuringTheFrame = false;
    RecorderOf(a)->onUpdate = [&](Recorder&) {
        engine::Destroy(b);
        // Still there until the frame ends, but no longer counted as active.
        sawItDuringTheFrame = refB && refB->isDestroying() && !refRecorder->isActiveAndEnabled();
    };
    driver.Frame();
    EXPECT_TRUE(sawItDuringTheFrame);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refRecorder);
    EXPECT_EQ(refRecorder.get(), nullptr);
    // Going through an empty handle throws instead of touching the freed object.
    EXPECT_THROW((void)refB->name, engine::MissingReferenceError);
    EXPECT_EQ(driver.canvas()->childCount(), 1u);
    // B was skipped in its last frame and then disabled and destroyed.
    EXPECT_THAT(std::vector<std::string>(journal.end() - 3, journal.end()),
                ElementsAre("A.Update", "B.OnDisable", "B.OnDestroy"));
}

// Destroying from inside hooks: the object itself, its parent (with the
// object in it), and a cascade from OnDestroy. Under the address sanitizer
// any touch of freed memory fails the test.
TEST_F(DestroyTest, DestroyFromInsideHooksOfTheObjectItself) {
    SceneObject* parent = Make("Parent", driver.canvas());
    SceneObject* child = Make("Child", parent);
    SceneObject* other = Make("Other", driver.canvas());
    const Ref<SceneObject> refParent = parent, refChild = child, refOther = other;
    RecorderOf(child)->onUpdate = [](Recorder& self) {
        engine::Destroy(self.sceneObject());
        // The child is already marked here, yet it can still reach its parent because nothing is
        // freed until the frame ends.
        engine::Destroy(self.sceneObject()->parent());
        engine::Destroy(self.sceneObject());  // twice is harmless
    };
    // Runs while the parent is torn down at the end of the frame, so this request comes later than
    // those made in Update and must still be handled before Frame returns. The captured handle
    // lives in the test body, which outlasts the hook.
    RecorderOf(parent)->onDestroy = [&](Recorder&) { engine::Destroy(refOther.get()); };
    driver.Frame();
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refOther) << "destroyed from OnDestroy, in the same frame";
    EXPECT_EQ(driver.canvas()->childCount(), 0u);
    // One more frame would run into any entry left over for the freed objects.
    driver.Frame();
}

TEST_F(DestroyTest, AComponentCanBeDestroyedAloneButNotTheRectTransform) {
    SceneObject* a = Make("A", driver.canvas());
    const Ref<Recorder> r = RecorderOf(a);
    engine::Destroy(RecorderOf(a));
    // Removing a single component waits for the end of the frame just as removing an object does.
    EXPECT_TRUE(r);
    driver.Frame();
    EXPECT_FALSE(r);
    // Make gave the object a Recorder next to its RectTransform, so two components go down to one.
    EXPECT_EQ(a->components().size(), 1u);

    // Capturing starts before the request, so the error is caught whether Destroy or the frame
    // logs it.
    platform::Log::Capture log;
    engine::Destroy(a->rectTransform());
    driver.Frame();
    EXPECT_NE(a->rectTransform(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "RectTransform"));
}

// Writes each pointer callback to the journal before it may destroy its own object, so the entry
// that triggers the destruction is recorded too. The flags choose the handler in which that
// happens; with none set it merely records.
struct SelfDestroyingTarget : engine::Component,
                              engine::IPointerDownHandler,
                              engine::IBeginDragHandler,
                              engine::IDragHandler,
                              engine::IEndDragHandler,
                              engine::IDropHandler {
    std::vector<std::string>* journal = nullptr;
    bool destroyOnDown = false, destroyOnBeginDrag = false, destroyOnDrop = false;
    // Does not check for a null journal, so the pointer must be set before the first event
    // arrives.
    void Note(const char* what) { journal->push_back(sceneObject()->name + "." + what); }
    void OnPointerDown(const engine::PointerEventData&) override {
        Note("Down");
        if (destroyOnDown) {
            engine::Destroy(sceneObject());
        }
    }
    void OnBeginDrag(const engine::PointerEventData&) override {
        Note("BeginDrag");
        if (destroyOnBeginDrag) {
            engine::Destroy(sceneObject());
        }
    }
    void OnDrag(const engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(const engine::PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(const engine::PointerEventData&) override {
        Note("Drop");
        if (destroyOnDrop) {
            engine::Destroy(sceneObject());
        }
    }
};

struct DestroyInHandlerTest : DestroyTest {
    // Places a 100 by 100 target relative to the canvas centre at (200, 400): position {-100, 0}
    // covers x 50 to 150 and y 350 to 450, which holds the point (100, 400) where the drags
    // between two targets start. The journal is handed over here, before any gesture.
    SelfDestroyingTarget* Target(const char* name, engine::Vector2 position) {
        SceneObject* o = SceneObject::Create(name, driver.canvas());
        o->rectTransform()->SetSizeDelta({100, 100});
        o->rectTransform()->SetAnchoredPosition(position);
        o->AddComponent<engine::Image>();
        auto* t = o->AddComponent<SelfDestroyingTarget>();
        t->journal = &journal;
        return t;
    }
};

TEST_F(DestroyInHandlerTest, ASourceDestroyedWhenItsDragBeginsGetsNothingMore) {
    SelfDestroyingTarget* source = Target("Source", {-100, 0});
    Target("Target", {100, 0});
    source->destroyOnBeginDrag = true;
    // The source takes no part after BeginDrag, so neither Drag nor EndDrag reaches it, but the
    // release over the target still counts as a drop.
    driver.Drag({100, 400}, {300, 400});
    EXPECT_THAT(journal, ElementsAre("Source.Down", "Source.BeginDrag", "Target.Drop"));
}

TEST_F(DestroyInHandlerTest, ATargetDestroyedInItsDropStillLetsTheSourceEndItsDrag) {
    Target("Source", {-100, 0});
    SelfDestroyingTarget* target = Target("Target", {100, 0});
    target->destroyOnDrop = true;
    const Ref<SceneObject> refTarget = target->sceneObject();
    // Drop is delivered before EndDrag, so the target's destruction falls between the two and must
    // not cut off the source. The 2 shows up as two Drag entries.
    driver.Drag({100, 400}, {300, 400}, 2);
    EXPECT_THAT(journal, ElementsAre("Source.Down", "Source.BeginDrag", "Source.Drag",
                                     "Source.Drag", "Target.Drop", "Source.EndDrag"));
    EXPECT_FALSE(refTarget);
}

TEST_F(DestroyInHandlerTest, AnElementDestroyedOnPressIsGoneBeforeTheRelease) {
    SelfDestroyingTarget* t = Target("Pressed", {0, 0});
    t->destroyOnDown = true;
    driver.Tap({200, 400});
    // Starts at the same point as the tap; with the element gone there is nothing to receive a
    // second Down.
    driver.Drag({200, 400}, {300, 400});
    EXPECT_THAT(journal, ElementsAre("Pressed.Down"));
}

TEST_F(DestroyTest, TemplateObjectsAreRemovedAtOnceAndTheSceneEndsEveryObject) {
    engine::Template tpl("Tpl");
    SceneObject* part = SceneObject::Create("Part", tpl.root());
    const Ref<SceneObject> refPart = part;
    // The checks follow without a frame in between: under a template the removal is immediate, and
    // the parent's child count drops with it.
    engine::Destroy(part);
    EXPECT_FALSE(refPart);
    EXPECT_EQ(tpl.root()->childCount(), 0u);

    // The log and the handle sit outside the block because the hooks still write to the one, and
    // the test reads the other, when the inner scene goes away.
    std::vector<std::string> log;
    Ref<SceneObject> survivor;
    {
        // No frame is run on this scene, so the log has no Update entry; leaving the block ends
        // the scene and produces the OnDisable and OnDestroy entries.
        SceneDriver other(100, 100);
        SceneObject* o = SceneObject::Create("Last", other.canvas());
        o->AddComponent<Recorder>(&log);
        survivor = o;
    }
    EXPECT_FALSE(survivor);
    EXPECT_THAT(log,
                ElementsAre("Last.Awake", "Last.OnEnable", "Last.OnDisable", "Last.OnDestroy"));
}

}  // namespace
