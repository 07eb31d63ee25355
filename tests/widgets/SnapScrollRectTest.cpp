// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/testing/SceneDriver.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "widgets/SnapScrollRect.h"

using engine::RectTransform;
using engine::SceneDriver;
using engine::SceneObject;
using engine::Vector2;

namespace {

constexpr float kEntryWidth = 100;
constexpr int kEntries = 5;

// A 400-unit viewport off the screen's middle (its middle is at screen x 330
// at scale 1) holding a list of five 100-unit entries. The content's first
// child is an entry-shaped template parked at the very middle, where it
// would win every question if it counted. At rest the list shows entry 3 in
// the middle.
struct SnapScrollRectTest : ::testing::Test {
    explicit SnapScrollRectTest(float scale = 1)
        : driver(static_cast<int>(540 * scale), static_cast<int>(960 * scale), 0.05f) {
        driver.scene().canvasScaler()->scaleFactor = scale;
        viewport = SceneObject::Create("Viewport", driver.canvas());
        viewport->rectTransform()->SetSizeDelta({400, 200});
        viewport->rectTransform()->SetAnchoredPosition({60, 0});

        SceneObject* content = SceneObject::Create("List", viewport);
        content->rectTransform()->SetSizeDelta({kEntryWidth * kEntries, 200});
        // Clear, but it catches the pointer between and behind the entries.
        content->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
        list = content->AddComponent<SnapScrollRect>();

        SceneObject* tmpl = SceneObject::Create("Template", content);
        tmpl->rectTransform()->SetSizeDelta({kEntryWidth, 100});
        for (int i = 1; i <= kEntries; ++i) {
            SceneObject* e = SceneObject::Create("Entry " + std::to_string(i), content);
            RectTransform* rt = e->rectTransform();
            rt->SetAnchors({0, 0.5f}, {0, 0.5f});
            rt->SetSizeDelta({kEntryWidth, 100});
            rt->SetAnchoredPosition({kEntryWidth * (static_cast<float>(i) - 0.5f), 0});
            e->AddComponent<engine::Image>();
        }
        driver.Frame();
    }

    RectTransform* content() const { return list->rectTransform(); }
    float contentX() const { return content()->anchoredPosition().x; }
    RectTransform* Entry(int i) const {
        return driver.Require("Entry " + std::to_string(i))->rectTransform();
    }
    // Where the viewport's middle is on screen.
    float MiddleOnScreen() const { return viewport->rectTransform()->screenRect().center().x; }
    // How far entry i is from the middle, in UI units.
    float Offset(int i) {
        return (Entry(i)->position().x - MiddleOnScreen()) / driver.scene().canvasScale();
    }
    std::string Hovered() const {
        SceneObject* o = list->GetHovered();
        return o ? o->name : "none";
    }
    Vector2 Screen(float dxUnits, float dyUnits = 0) {
        const float s = driver.scene().canvasScale();
        return {MiddleOnScreen() + dxUnits * s, 480 * s + dyUnits * s};
    }

    SceneDriver driver;
    SceneObject* viewport = nullptr;
    SnapScrollRect* list = nullptr;
};

struct ScaledSnapScrollRectTest : SnapScrollRectTest, ::testing::WithParamInterface<float> {
    ScaledSnapScrollRectTest() : SnapScrollRectTest(GetParam()) {}
};

// The finger moves the entries by exactly as much as it moves on screen,
// whatever the canvas scale; released with entry 4 ten units left of the
// middle, the list glides there in 0.2 s at a constant speed and holds.
TEST_P(ScaledSnapScrollRectTest, ReleaseOffTheMiddleGlidesLinearlyToTheNearestEntry) {
    ASSERT_EQ(Hovered(), "Entry 3");
    const float s = driver.scene().canvasScale();
    driver.Press(Screen(100));
    driver.MoveTo(Screen(90));  // the drag begins here, at the threshold
    const float entryOnScreen = Entry(4)->position().x;
    driver.MoveTo(Screen(-20, 35));
    EXPECT_NEAR(Entry(4)->position().x - entryOnScreen, -110 * s, 1e-3f) << "one to one";
    EXPECT_NEAR(Offset(4), -10, 1e-3f);
    EXPECT_EQ(content()->anchoredPosition().y, 0) << "only the horizontal movement counts";

    driver.Release();
    EXPECT_TRUE(list->isAnimating());
    for (int frame = 0; frame <= 4; ++frame) {
        EXPECT_NEAR(Offset(4), -10 + 2.5f * static_cast<float>(frame), 1e-3f) << "frame " << frame;
        driver.Frame();
    }
    EXPECT_NEAR(Offset(4), 0, 1e-4f);
    EXPECT_EQ(Hovered(), "Entry 4");
    driver.Frame(3);
    EXPECT_NEAR(Offset(4), 0, 1e-4f) << "held at the end";
}

INSTANTIATE_TEST_SUITE_P(CanvasScale, ScaledSnapScrollRectTest, ::testing::Values(1.0f, 2.0f));

TEST_F(SnapScrollRectTest, AFastSwipeEndsAtTheEntryNearestTheMiddleAtRelease) {
    // Two samples 160 units apart: the first begins the drag, the second
    // moves the list by 160, leaving entry 5 40 units right of the middle
    // and entry 4 60 units left of it.
    driver.Drag(Screen(200), Screen(-120), 2);
    driver.Advance(0.25f);
    EXPECT_EQ(Hovered(), "Entry 5");
    EXPECT_NEAR(Offset(5), 0, 1e-4f);
}

TEST_F(SnapScrollRectTest, ADragDuringASnapStopsItWhereItIsAndContinuesFromThere) {
    list->SnapTo(Entry(1));  // 200 units to the right in 0.2 s
    driver.Frame();
    driver.Press(Screen(0));
    ASSERT_NEAR(contentX(), 100, 1e-3f) << "half way";
    driver.MoveTo(Screen(-10));  // begins the drag
    EXPECT_FALSE(list->isAnimating());
    EXPECT_NEAR(contentX(), 100, 1e-3f) << "stopped where it was";
    driver.MoveTo(Screen(-40));
    EXPECT_NEAR(contentX(), 70, 1e-3f);
    driver.Frame(2);
    EXPECT_NEAR(contentX(), 70, 1e-3f) << "no snap while the finger is down";
    driver.Release();
    driver.Advance(0.25f);
    EXPECT_EQ(Hovered(), "Entry 2");
}

TEST_F(SnapScrollRectTest, APredicateThatMatchesNothingChangesNothing) {
    const auto none = [](SceneObject*) { return false; };
    list->SnapTo(none, true);
    EXPECT_FALSE(list->isAnimating());
    driver.Frame();
    EXPECT_EQ(contentX(), 0);

    list->SnapTo(Entry(5));
    driver.Frame(2);
    list->SnapTo(none, false);
    EXPECT_EQ(list->snapTarget(), Entry(5));
    driver.Frame(3);
    EXPECT_NEAR(Offset(5), 0, 1e-4f) << "the snap in force went on to its end";
}

TEST_F(SnapScrollRectTest, APredicatePicksTheFirstPassingEntryAndCanJumpThereAtOnce) {
    list->SnapTo([](SceneObject* o) { return o->GetSiblingIndex() >= 2; }, false);
    driver.Frame();
    EXPECT_NEAR(Offset(2), 0, 1e-4f) << "an unanimated snap lands within the next frame";
}

TEST_F(SnapScrollRectTest, TheFirstChildIsNeverAnEntry) {
    EXPECT_EQ(Hovered(), "Entry 3") << "the template sits exactly at the middle";
    for (int i = 1; i <= kEntries; ++i) {
        engine::Destroy(Entry(i)->sceneObject());
    }
    driver.Frame();
    EXPECT_EQ(Hovered(), "none");
    EXPECT_EQ(list->GetClosest(), nullptr);
    list->SnapToClosest();
    driver.Drag(Screen(0), Screen(-50));
    driver.Frame(5);
    EXPECT_FALSE(list->isAnimating()) << "a release over an empty list snaps nowhere";
    EXPECT_NEAR(contentX(), -40, 1e-3f);
}

TEST_F(SnapScrollRectTest, AnEntryAddedOrRemovedCountsAtOnce) {
    engine::Destroy(Entry(3)->sceneObject());
    driver.Frame();
    EXPECT_EQ(Hovered(), "Entry 2") << "a tie between 2 and 4 goes to the earlier child";
    SceneObject* extra = SceneObject::Create("Extra", list->sceneObject());
    extra->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    extra->rectTransform()->SetAnchoredPosition({250, 0});  // the middle
    EXPECT_EQ(Hovered(), "Extra");
}

TEST_F(SnapScrollRectTest, TiesGoToTheEarlierChild) {
    content()->SetAnchoredPosition({50, 0});  // entries 2 and 3 both 50 away
    driver.Frame();
    EXPECT_EQ(Hovered(), "Entry 2");
    content()->SetAnchoredPosition({-50, 0});  // entries 3 and 4
    driver.Frame();
    EXPECT_EQ(Hovered(), "Entry 3");
}

// The middle is the viewport's, not the screen's: while the screen slides in
// (the viewport anywhere, even half off screen) the same entry is current,
// and a release snaps it to the viewport's middle.
TEST_F(SnapScrollRectTest, TheMiddleIsTheViewportsWhereverItIs) {
    for (float x : {-300.0f, -60.0f, 0.0f, 60.0f, 240.0f, 500.0f}) {
        viewport->rectTransform()->SetAnchoredPosition({x, 0});
        driver.Frame();
        EXPECT_EQ(Hovered(), "Entry 3") << "viewport at " << x;
    }
    viewport->rectTransform()->SetAnchoredPosition({240, 0});
    driver.Frame();
    driver.Drag(Screen(0), Screen(-75));  // 65 units moved: entry 4 35 right of the middle
    driver.Advance(0.25f);
    EXPECT_EQ(Hovered(), "Entry 4");
    EXPECT_NEAR(Offset(4), 0, 1e-4f);
}

TEST_F(SnapScrollRectTest, AVerticalDragDoesNotMoveTheList) {
    driver.Drag(Screen(0), Screen(3, 150));
    driver.Advance(0.25f);
    EXPECT_NEAR(contentX(), 0, 1e-4f);
    EXPECT_EQ(content()->anchoredPosition().y, 0);
    EXPECT_EQ(Hovered(), "Entry 3");
}

// After hours of play a millisecond no longer separates the start of an
// unanimated snap from its end in single precision; such a snap is over,
// not a division by nothing.
TEST_F(SnapScrollRectTest, AnUnanimatedSnapLandsAfterHoursOfPlay) {
    driver.scene().Step(20000);
    list->SnapTo(Entry(1), false);
    driver.Frame();
    EXPECT_NEAR(Offset(1), 0, 1e-4f);
    EXPECT_FALSE(std::isnan(contentX()));
    list->SnapTo(Entry(5), true);
    driver.Frame(2);
    EXPECT_NEAR(Offset(5), 400 - 400 * 0.5f, 1e-2f) << "and an animated one still glides";
}

struct StepCase {
    const char* name;
    void (*act)(SceneDriver&, Vector2 overList);
    const char* target;  // the entry it brings to the middle
};

class SnapScrollRectStepTest : public SnapScrollRectTest,
                               public ::testing::WithParamInterface<StepCase> {};

// The mouse and keyboard move the list by one entry, as a glide.
TEST_P(SnapScrollRectStepTest, MovesByOneEntry) {
    const std::string target = GetParam().target;
    const int index = target.back() - '0';
    GetParam().act(driver, Screen(0));
    EXPECT_TRUE(list->isAnimating());
    driver.Frame();
    EXPECT_GT(std::fabs(Offset(index)), 10) << "gliding, not jumping";
    driver.Advance(0.25f);
    EXPECT_EQ(Hovered(), target);
    EXPECT_NEAR(Offset(index), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, SnapScrollRectStepTest,
    ::testing::Values(StepCase{"WheelDown",
                               [](SceneDriver& d, Vector2 p) {
                                   d.Scroll(p, {0, -1});
                               },
                               "Entry 4"},
                      StepCase{"WheelUp",
                               [](SceneDriver& d, Vector2 p) {
                                   d.Scroll(p, {0, 3});
                               },
                               "Entry 2"},
                      StepCase{"WheelRight",
                               [](SceneDriver& d, Vector2 p) {
                                   d.Scroll(p, {1, 0});
                               },
                               "Entry 4"},
                      StepCase{"RightArrow",
                               [](SceneDriver& d, Vector2) { d.PressKey(engine::Key::Right); },
                               "Entry 4"},
                      StepCase{"LeftArrow",
                               [](SceneDriver& d, Vector2) { d.PressKey(engine::Key::Left); },
                               "Entry 2"},
                      StepCase{"TwoQuickNotches",
                               [](SceneDriver& d, Vector2 p) {
                                   d.Scroll(p, {0, -1});
                                   d.Scroll(p, {0, -1});
                               },
                               "Entry 5"},
                      StepCase{"ClickOnAnEntry",
                               [](SceneDriver& d, Vector2 p) {
                                   d.Tap(Vector2{p.x - 200, p.y});
                               },
                               "Entry 1"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SnapScrollRectTest, StepsStopAtTheEnds) {
    for (int i = 0; i < 4; ++i) {
        driver.PressKey(engine::Key::Right);
    }
    driver.Advance(0.25f);
    EXPECT_EQ(Hovered(), "Entry 5");
    driver.Scroll(Screen(0), {0, -1});
    driver.Advance(0.25f);
    EXPECT_NEAR(Offset(5), 0, 1e-4f);
}

TEST_F(SnapScrollRectTest, InputThatIsNotForTheListLeavesItAlone) {
    driver.Scroll(Screen(0, 300), {0, -1});  // the wheel above the list
    driver.PressKey(engine::Key::Up);
    driver.Tap(Screen(0));  // a click on the entry already in the middle
    list->acceptsKeys = false;
    driver.PressKey(engine::Key::Right);
    driver.Advance(0.25f);
    EXPECT_NEAR(contentX(), 0, 1e-4f);
    EXPECT_EQ(Hovered(), "Entry 3");
}

}  // namespace
