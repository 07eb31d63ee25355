// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Recorder.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

using engine::Ref;
using engine::SceneDriver;
using engine::SceneObject;
using engine::Template;
using engine::Vector2;

namespace {

// A component that refers to other objects the way game views do.
struct Linker : engine::Component {
    // Set to an object inside the template, so a copy must point at its own counterpart.
    Ref<SceneObject> inside;
    Ref<Linker> peer;
    // Set to an object in the scene, so a copy must keep the same target.
    Ref<SceneObject> outside;
    // References held in a container have to be redirected one by one, like the single ones.
    std::vector<Ref<engine::RectTransform>> list;
    int setting = 0;
    engine::Event<> onPoke;
    // Shows whether a component was woken, and how often.
    int awakes = 0;

  protected:
    void Awake() override { ++awakes; }
};

// The unique_ptr member rules out a copy constructor, so Instantiate cannot duplicate this
// component.
struct NotCopyable : engine::Component {
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

// Members are initialised in the order written, and the later ones use driver and tpl, so those
// two must stay first. The raw pointers own nothing; they point at objects of the scene and the
// template.
struct InstantiateTest : ::testing::Test {
    SceneDriver driver{400, 800};
    Template tpl{"Widget"};
    SceneObject* outside = SceneObject::Create("Outside", driver.canvas());
    SceneObject* icon = SceneObject::Create("Icon", tpl.root());
    SceneObject* hidden = SceneObject::Create("Hidden", tpl.root());
    Linker* rootLinker = tpl.root()->AddComponent<Linker>();
    Linker* iconLinker = icon->AddComponent<Linker>();

    // Wires the template so that its references point inward, outward and in a circle between the
    // root and Icon. The layout numbers all differ from one another where it matters, so a lost or
    // swapped position or size shows in the copy.
    void SetUp() override {
        hidden->SetActive(false);
        hidden->AddComponent<Linker>();
        rootLinker->inside = icon;
        rootLinker->peer = iconLinker;
        rootLinker->outside = outside;
        rootLinker->list = {icon->rectTransform(), outside->rectTransform()};
        rootLinker->setting = 7;
        iconLinker->peer = rootLinker;
        icon->rectTransform()->SetAnchors({0, 1}, {0, 1});
        icon->rectTransform()->SetAnchoredPosition({12, -34});
        icon->rectTransform()->SetSizeDelta({56, 78});
    }
};

TEST_F(InstantiateTest, CopiesTheHierarchyAndPointsInnerReferencesAtTheCopy) {
    SceneObject* copy = engine::Instantiate(tpl.root(), driver.canvas());
    auto* linker = copy->GetComponent<Linker>();
    SceneObject* copiedIcon = copy->Find("Icon");
    ASSERT_NE(linker, nullptr);
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_NE(copiedIcon, icon);

    // A reference to an inner object must land on the copied object; still naming the original
    // would let a copy act on the template.
    EXPECT_EQ(linker->inside.get(), copiedIcon);
    EXPECT_EQ(linker->peer.get(), copiedIcon->GetComponent<Linker>());
    EXPECT_EQ(copiedIcon->GetComponent<Linker>()->peer.get(), linker) << "references run both ways";
    EXPECT_EQ(linker->outside.get(), outside) << "outside targets are kept";
    ASSERT_EQ(linker->list.size(), 2u);
    EXPECT_EQ(linker->list[0].get(), copiedIcon->rectTransform());
    EXPECT_EQ(linker->list[1].get(), outside->rectTransform());
    EXPECT_EQ(linker->setting, 7);
    // The template keeps its own references.
    EXPECT_EQ(rootLinker->inside.get(), icon);
    EXPECT_EQ(rootLinker->peer.get(), iconLinker);
}

TEST_F(InstantiateTest, CopiesActiveFlagsAndLayoutAndWakesOnlyActiveParts) {
    EXPECT_EQ(rootLinker->awakes, 0) << "templates get no lifecycle";
    SceneObject* copy = engine::Instantiate(tpl.root(), driver.canvas());
    // No frame is run here, so the active parts must have been woken before Instantiate returned.
    EXPECT_EQ(copy->GetComponent<Linker>()->awakes, 1);
    SceneObject* copiedHidden = copy->Find("Hidden");
    EXPECT_FALSE(copiedHidden->activeSelf());
    EXPECT_EQ(copiedHidden->GetComponent<Linker>()->awakes, 0);
    // Awake was held back while the object was inactive and runs when it is first activated.
    copiedHidden->SetActive(true);
    EXPECT_EQ(copiedHidden->GetComponent<Linker>()->awakes, 1);

    const auto* rt = copy->Find("Icon")->rectTransform();
    EXPECT_EQ(rt->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(12, -34));
    EXPECT_EQ(rt->sizeDelta(), Vector2(56, 78));
    EXPECT_EQ(copy->parent(), driver.canvas());
}

TEST_F(InstantiateTest, ListenersStayWithTheOriginal) {
    int pokes = 0;
    // Owned by the template's linker. Copying an event does not take its listeners along, so a
    // poke on the copy must not reach this one.
    rootLinker->onPoke.AddListener(rootLinker, [&] { ++pokes; });
    SceneObject* copy = engine::Instantiate(tpl.root(), driver.canvas());
    copy->GetComponent<Linker>()->onPoke.Invoke();
    EXPECT_EQ(pokes, 0);
    rootLinker->onPoke.Invoke();
    EXPECT_EQ(pokes, 1);
}

TEST_F(InstantiateTest, AComponentCopyIsFoundInTheCopyAndUncopyablePartsAreReported) {
    icon->AddComponent<NotCopyable>();
    // Must exist before the copy is made, as the error is logged during Instantiate.
    platform::Log::Capture log;
    // Given a component, Instantiate copies the object that holds it and returns the matching
    // component of the copy. The part that cannot be copied is left out and the rest goes on.
    Linker* copied = engine::Instantiate(iconLinker, driver.canvas());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, iconLinker);
    EXPECT_EQ(copied->sceneObject()->name, "Icon");
    EXPECT_EQ(copied->sceneObject()->GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot be copied"));
    // Its peer lies outside the copied hierarchy, so it is kept.
    EXPECT_EQ(copied->peer.get(), rootLinker);
}

TEST_F(InstantiateTest, WorldPositionStaysOrLocalLayoutIsKept) {
    SceneObject* left = SceneObject::Create("Left", driver.canvas());
    left->rectTransform()->SetAnchoredPosition({-100, 0});
    SceneObject* right = SceneObject::Create("Right", driver.canvas());
    right->rectTransform()->SetAnchoredPosition({100, 50});
    right->rectTransform()->SetLocalScale({2, 2, 1});
    SceneObject* live = SceneObject::Create("Live", left);
    live->rectTransform()->SetAnchoredPosition({10, 20});
    // Left sits at (100, 400), so live is at (110, 420). Right sits at (300, 450) with a scale of
    // 2.
    const platform::Vector3 screen = live->rectTransform()->position();

    // Keeping the place on screen means undoing right's scale of 2, so the copy stays at (110,
    // 420) with a world scale of 1.
    SceneObject* kept = engine::Instantiate(live, right, true);
    EXPECT_NEAR(kept->rectTransform()->position().x, screen.x, 1e-3);
    EXPECT_NEAR(kept->rectTransform()->position().y, screen.y, 1e-3);
    EXPECT_NEAR(kept->rectTransform()->lossyScale().x, 1, 1e-6);

    // Here the local numbers are kept and right's transform acts on them: the offset (10, 20)
    // doubles to (20, 40), which gives (320, 490).
    SceneObject* local = engine::Instantiate(live, right, false);
    EXPECT_EQ(local->rectTransform()->anchoredPosition(), Vector2(10, 20));
    EXPECT_NEAR(local->rectTransform()->position().x, 300 + 20, 1e-3);
    EXPECT_NEAR(local->rectTransform()->position().y, 450 + 40, 1e-3);
}

}  // namespace
