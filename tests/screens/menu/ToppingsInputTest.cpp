// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toppings list on the real screen: a finger's drag and release, a
// drag while the screen still slides in, and the mouse's wheel, arrow keys
// and clicks.
#include <gtest/gtest.h>

#include <cmath>

#include "ToppingsFixture.h"
#include "engine/input/KeyEvents.h"

namespace {

using engine::Vector2;

struct ToppingsInputTest : ToppingsFixture {
    // How far (pixels) the entry of list index `index` is right of the middle.
    float Offset(int index) const {
        engine::SceneObject* entry =
            Ui().toppingList->sceneObject()->GetChild(static_cast<size_t>(index) + 1);
        return entry->rectTransform()->position().x - ListMiddle().x;
    }
    void TapEntry(int32_t id) { game->driver.Tap(Screen()->GetToppingView(id)->sceneObject()); }
    float ListX() const { return Ui().toppingList->rectTransform()->anchoredPosition().x; }
};

TEST_F(ToppingsInputTest, AReleaseOffTheMiddleGlidesThereLinearlyInAFifthOfASecond) {
    OpenToppings();
    // Move the list one entry to the left, then on until brocolli rests 10
    // pixels left of the middle when the finger lifts.
    const Vector2 from = ListMiddle();
    game->driver.Press(from);
    float x = from.x;
    for (int step = 1; step <= 8; ++step) {
        x = from.x - EntryPixels() * static_cast<float>(step) / 8;
        game->driver.MoveTo({x, from.y});
    }
    // The list follows the finger one to one, so the rest is exact.
    x -= Offset(1) + 10;
    game->driver.MoveTo({x, from.y});
    const float atRelease = Offset(1);
    ASSERT_NEAR(atRelease, -10, 0.01f);
    game->driver.Release({x, from.y});
    game->Advance(0.1f);
    EXPECT_NEAR(Offset(1), atRelease / 2, 0.6f) << "halfway after half the time: linear";
    game->Advance(0.1f);
    EXPECT_NEAR(Offset(1), 0, 0.01f);
    EXPECT_EQ(Current(), "brocolli");
    game->Advance(0.5f);
    EXPECT_NEAR(Offset(1), 0, 0.01f) << "and held there";
}

TEST_F(ToppingsInputTest, ADragDuringTheSlideInSnapsToTheEntryInTheListsMiddle) {
    game->Tap("CustomizeButton");
    game->Advance(0.15f);
    ASSERT_TRUE(RunningGame()->screenViewManager()->sliding());
    // Two entries to the left, measured on the list itself, which is still
    // off to the side with its screen.
    const Vector2 from = ListMiddle();
    game->driver.Drag(from, from - Vector2{2 * EntryPixels() + 20, 0}, 6);
    game->Advance(0.6f);
    EXPECT_EQ(Current(), "ham");
    EXPECT_NEAR(Offset(2), 0, 0.01f);
    EXPECT_NEAR(ListMiddle().x, 270, 0.01f) << "at rest the list's middle is the screen's";
}

TEST_F(ToppingsInputTest, ADragDuringASnapStopsItAndGoesOnFromThere) {
    OpenToppings();
    game->driver.PressKey(engine::Key::Right);  // a glide to brocolli begins
    game->Frame(3);
    const Vector2 from = ListMiddle();
    game->driver.Press(from);
    game->driver.MoveTo(from - Vector2{40, 0});  // past the threshold: the drag begins
    const float stoppedAt = ListX();
    game->Frame(3);
    EXPECT_FLOAT_EQ(ListX(), stoppedAt) << "the glide stopped where the drag began";
    game->driver.MoveTo(from - Vector2{60, 0});
    const float scale = game->driver.scene().canvasScale();
    EXPECT_NEAR(ListX(), stoppedAt - 20 / scale, 0.01f) << "one to one from there";
    // Released with brocolli nearest the middle (the glide had covered a
    // quarter of the way there).
    game->driver.MoveTo(from - Vector2{100, 0});
    game->driver.Release(from - Vector2{100, 0});
    game->Advance(0.3f);
    EXPECT_EQ(Current(), "brocolli");
}

TEST_F(ToppingsInputTest, AVerticalDragLeavesTheListAlone) {
    OpenToppings();
    const float x = ListX();
    const Vector2 from = ListMiddle();
    game->driver.Drag(from, from + Vector2{0, 120}, 6);
    game->Advance(0.3f);
    EXPECT_FLOAT_EQ(ListX(), x);
    EXPECT_EQ(Current(), "black olive");
}

struct StepCase {
    const char* name;
    void (*act)(ToppingsInputTest&);
    const char* current;  // after the glide, from black olive
};

struct ToppingsStepTest : ToppingsInputTest, ::testing::WithParamInterface<StepCase> {};

TEST_P(ToppingsStepTest, TheMouseAndKeysMoveOneEntry) {
    OpenToppings();
    GetParam().act(*this);
    game->Frame();
    EXPECT_EQ(Current(), "black olive") << "a glide, not a jump";
    game->Advance(0.25f);
    EXPECT_EQ(Current(), GetParam().current);
    EXPECT_NEAR(Offset(Screen()->currentToppingIdx()), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ToppingsStepTest,
    ::testing::Values(StepCase{"WheelTowardsTheUser",
                               [](ToppingsInputTest& fixture) {
                                   fixture.game->driver.Scroll(fixture.ListMiddle(), {0, -1});
                               },
                               "brocolli"},
                      StepCase{"WheelToTheRight",
                               [](ToppingsInputTest& fixture) {
                                   fixture.game->driver.Scroll(fixture.ListMiddle(), {1, 0});
                               },
                               "brocolli"},
                      StepCase{"TwoRightArrows",
                               [](ToppingsInputTest& fixture) {
                                   fixture.game->driver.PressKey(engine::Key::Right);
                                   fixture.game->driver.PressKey(engine::Key::Right);
                               },
                               "ham"},
                      StepCase{"LeftArrowAtTheStart",
                               [](ToppingsInputTest& fixture) {
                                   fixture.game->driver.PressKey(engine::Key::Left);
                               },
                               "black olive"},
                      StepCase{"ClickOnTheEntryTwoToTheRight",
                               [](ToppingsInputTest& fixture) { fixture.TapEntry(Toppings::HAM); },
                               "ham"}),
    [](const ::testing::TestParamInfo<StepCase>& shown) { return shown.param.name; });

TEST_F(ToppingsInputTest, ArrowsAndTheWheelGoBothWays) {
    OpenToppings();
    for (int i = 0; i < 3; ++i) {
        game->driver.PressKey(engine::Key::Right);
    }
    game->Advance(0.25f);
    EXPECT_EQ(Current(), "mushroom");
    game->driver.Scroll(ListMiddle(), {0, 1});
    game->driver.PressKey(engine::Key::Left);
    game->Advance(0.25f);
    EXPECT_EQ(Current(), "brocolli");
}

TEST_F(ToppingsInputTest, AClickOnTheMiddleEntryLeavesTheListWhereItIs) {
    OpenToppings();
    const float x = ListX();
    TapEntry(Toppings::BLACK_OLIVE);
    game->Advance(0.25f);
    EXPECT_FLOAT_EQ(ListX(), x);
    EXPECT_EQ(Current(), "black olive");
}

TEST_F(ToppingsInputTest, TheMiddleEntryIsDrawnLargerThanItsNeighbours) {
    OpenToppings();
    ToppingView* middle = Screen()->GetToppingView(Toppings::BLACK_OLIVE);
    ToppingView* next = Screen()->GetToppingView(Toppings::BROCOLLI);
    EXPECT_FLOAT_EQ(middle->body->localScale().x, ToppingsUI::MIDDLE_SCALE);
    EXPECT_FLOAT_EQ(next->body->localScale().x, 1);
}

}  // namespace
