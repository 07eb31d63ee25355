// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Looking components up by type, and the frame hooks a component type gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/input/PointerEvents.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

using engine::SceneDriver;
using engine::SceneObject;
using ::testing::ElementsAre;

namespace {

// A graphic that is also a drag handler: found under either of its bases.
struct Handle : engine::Graphic, engine::IDragHandler {
    // Neither body does anything, because the test asks only which types a Handle is found under.
    void Draw(const engine::DrawContext&, engine::DrawList&) const override {}
    void OnDrag(const engine::PointerEventData&) override {}
};

TEST(ComponentLookupTest, ComponentsAreFoundByTheirTypeABaseClassOrAnInterface) {
    SceneDriver driver;
    SceneObject* o = SceneObject::Create("O", driver.canvas());
    // The order of these calls matters: image goes on before handle, so a lookup by their shared
    // base Graphic must give image, and the list of graphics must be image, then handle.
    auto* image = o->AddComponent<engine::Image>();
    auto* handle = o->AddComponent<Handle>();
    auto* button = o->AddComponent<engine::Button>();
    SceneObject* child = SceneObject::Create("Child", o);
    auto* grid = child->AddComponent<engine::GridLayoutGroup>();

    // Asked twice: the second answer comes from what the first one learnt.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(o->GetComponent<engine::Image>(), image);
        EXPECT_EQ(o->GetComponent<engine::Graphic>(), image) << "the first of two graphics";
        EXPECT_EQ(o->GetComponent<Handle>(), handle);
        EXPECT_EQ(o->GetComponent<engine::IDragHandler>(), handle);
        EXPECT_EQ(o->GetComponent<engine::IPointerClickHandler>(), button);
        // Everything attached is a Component, so this gives the first one on the object: the rect
        // transform, ahead of the three added above.
        EXPECT_EQ(o->GetComponent<engine::Component>(), o->rectTransform());
        // The grid sits on the child, so a plain lookup on the parent must miss it; the search
        // through children below finds it by the same base class.
        EXPECT_EQ(o->GetComponent<engine::LayoutGroup>(), nullptr);
        EXPECT_EQ(o->GetComponent<engine::IDropHandler>(), nullptr);
        EXPECT_THAT(o->GetComponents<engine::Graphic>(), ElementsAre(image, handle));
        EXPECT_EQ(o->GetComponentInChildren<engine::LayoutGroup>(), grid);
        EXPECT_EQ(child->GetComponentInParent<engine::IDragHandler>(), handle);
        EXPECT_TRUE(handle->Is<engine::IDragHandler>());
        EXPECT_FALSE(image->Is<engine::IDragHandler>());
        // Held as a plain Component, the grid can only be told apart by its runtime type, not by
        // the pointer's static type.
        const engine::Component* asBase = grid;
        EXPECT_TRUE(asBase->Is<engine::GridLayoutGroup>());
        EXPECT_FALSE(asBase->Is<engine::HorizontalLayoutGroup>());
    }
}

// Components that override some of the frame hooks, in the ways game code
// writes them: public, private, or inherited from a game base class.
struct Counts {
    int starts = 0, updates = 0, fixed = 0;
};
struct PublicUpdate : engine::Component {
    // Update dereferences this without a check, so it has to be set before the first frame runs,
    // as RunFrames does.
    Counts* counts = nullptr;
    void Update() override { ++counts->updates; }
};
struct PrivateFixed : engine::Component {
    Counts* counts = nullptr;

  private:
    // Access is checked against the class a call is made through, so a private override is still
    // reached by a virtual call.
    void FixedUpdate() override { ++counts->fixed; }
};
struct StartOnly : engine::Component {
    Counts* counts = nullptr;

  protected:
    void Start() override { ++counts->starts; }
};
// Declares no hook of its own, so its Update has to be found one level up.
struct InheritsUpdate : PublicUpdate {};
template <class Base>
struct AddsStart : Base {
  protected:
    // Base is a template parameter, so its counts member is only found when named through this.
    void Start() override { ++this->counts->starts; }
};

// T needs a counts pointer, its own or inherited.
template <class T>
Counts RunFrames(int frames) {
    Counts counts;
    // Declared after counts, so the driver is destroyed first and its components never outlive
    // what they point to. The expected 3 fixed updates in 3 frames depend on the 0.02f step given
    // here.
    SceneDriver driver(400, 800, 0.02f);
    SceneObject::Create("O", driver.canvas())->AddComponent<T>()->counts = &counts;
    driver.Frame(frames);
    return counts;
}

TEST(ComponentHooksTest, EveryHookATypeOverridesIsCalledWhereverItIsDeclared) {
    struct Case {
        const char* what;
        Counts counts;
        Counts expected;
    };
    // Expected values read starts, updates, fixed: {1, 0, 3} is one Start however many frames run,
    // no Update, and a FixedUpdate in each of three frames.
    const Case cases[] = {
        {"public Update", RunFrames<PublicUpdate>(3), {0, 3, 0}},
        {"private FixedUpdate", RunFrames<PrivateFixed>(3), {0, 0, 3}},
        {"Start only", RunFrames<StartOnly>(3), {1, 0, 0}},
        {"Update of a base class", RunFrames<InheritsUpdate>(3), {0, 3, 0}},
        {"Start added over an inherited Update",
         RunFrames<AddsStart<InheritsUpdate>>(3),
         {1, 3, 0}},
        {"Start added over a private FixedUpdate",
         RunFrames<AddsStart<PrivateFixed>>(3),
         {1, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.counts.starts, c.expected.starts);
        EXPECT_EQ(c.counts.updates, c.expected.updates);
        EXPECT_EQ(c.counts.fixed, c.expected.fixed);
    }
}

}  // namespace
