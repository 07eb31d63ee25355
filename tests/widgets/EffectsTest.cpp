// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wobble, rotator and confetti on the game's clock and fixed step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "support/GameFixture.h"
#include "widgets/Confetti.h"
#include "widgets/Rotator.h"
#include "widgets/Wobble.h"

namespace {

// Each test starts the real game in SetUp, puts its subject under the main UI container, moves
// time on and then reads the result. Wobbles and the rotator are components added to a fresh
// element, while confetti goes through static calls that share one current container. Several
// wobble tests also count the scene's routines, so a burst that outlives its wobble shows up even
// when the angle looks right. Durations are chosen to fall between the moments at which something
// changes, and tolerances allow for time moving in whole frames.
class EffectsTest : public GameFixture {
  protected:
    void SetUp() override { Start(); }
    engine::SceneObject* Element(const char* name) {
        return engine::SceneObject::Create(name, main()->uiContainer->sceneObject());
    }
    // Counts the current shower only: container() is null once a shower is stopped and changes
    // when a new one begins. Tests that watch a fading shower therefore hold their own Ref to it.
    size_t Pieces() const {
        engine::SceneObject* c = Confetti::container();
        return c != nullptr ? c->childCount() : 0;
    }
};

TEST_F(EffectsTest, AWobbleSwingsInBurstsAndReturnsUprightWhenSwitchedOff) {
    auto* wobble = Element("Wobbly")->AddComponent<Wobble>();
    Frame();  // started, and left off as its setting says
    wobble->SetActive(true);
    wobble->SetActive(true);  // no restart
    Advance(0.3f);
    EXPECT_NEAR(wobble->angle(), -Wobble::ANGLE, 2.0f);
    Advance(0.075f);
    EXPECT_NEAR(wobble->angle(), 0, 3.5f) << "half-way to the other side";
    // Switched off mid-swing: back to 0 linearly in 0.2 s from here.
    const float from = wobble->angle();
    wobble->SetActive(false);
    Advance(0.1f);
    EXPECT_NEAR(wobble->angle(), from * 0.5f, 1.5f);
    // 0.1 s and 0.15 s together pass the 0.2 s return, so the angle can be compared with exactly
    // 0.
    Advance(0.15f);
    EXPECT_EQ(wobble->angle(), 0);
    EXPECT_FALSE(wobble->routineRunning());
}

TEST_F(EffectsTest, AWobbleRestartedMidSwingLeavesNothingOfItsEarlierBurstRunning) {
    auto* wobble = Element("Wobbly")->AddComponent<Wobble>();
    Frame();
    // Read before the wobble is switched on, so the later comparisons reveal any routine it leaves
    // behind.
    const size_t idle = driver.scene().routines().count();
    // Off early in the first swing, which is longer than the way back: a
    // swing left running would tilt it again once it is upright.
    wobble->SetActive(true);
    Advance(0.05f);
    wobble->SetActive(false);
    // This ends 0.35 s after switching on: past the return, done at 0.25 s, and past the 0.3 s at
    // which the first swing would have reached its far side.
    Advance(0.3f);
    EXPECT_EQ(wobble->angle(), 0);
    EXPECT_EQ(driver.scene().routines().count(), idle);
    // On again, off on the way back and on at once: the burst starts afresh
    // from where the element stands, alone.
    wobble->SetActive(true);
    Advance(0.3f);
    EXPECT_NEAR(wobble->angle(), -Wobble::ANGLE, 2.0f);
    wobble->SetActive(false);
    Advance(0.1f);
    const float from = wobble->angle();
    wobble->SetActive(true);
    Advance(0.15f);
    // 0.15 s is half of the 0.3 s first swing, so the angle has covered half the way from where it
    // stood. With from at about -ANGLE / 2, that gives about -0.75 * ANGLE.
    EXPECT_NEAR(wobble->angle(), from + (-Wobble::ANGLE - from) * 0.5f, 1.5f);
    wobble->SetActive(false);
    Advance(1.5f);
    EXPECT_EQ(wobble->angle(), 0);
    EXPECT_EQ(driver.scene().routines().count(), idle);
}

TEST_F(EffectsTest, AWobbleThatNeverRanIgnoresSwitchingOffAndItsRoutineEndsWithIt) {
    auto* wobble = Element("Wobbly")->AddComponent<Wobble>();
    Frame();
    wobble->SetActive(false);
    EXPECT_FALSE(wobble->routineRunning());
    wobble->SetActive(true);
    Frame();
    engine::Destroy(wobble->sceneObject());
    Frame(3);  // the routine on the root object ends quietly
    // An absolute zero, not a baseline: it also relies on the started game having no routine of
    // its own running here.
    EXPECT_EQ(driver.scene().routines().count(), 0u);
}

TEST_F(EffectsTest, ARotatorFollowsTheClock) {
    auto* rotator = Element("Spinner")->AddComponent<Rotator>();
    rotator->degreePerSecond = 90;
    Advance(1.0f);
    // The angle comes from the scene's total time, not from the second advanced here, because the
    // clock already ran before the rotator existed. ZDegrees is compared as a signed angle, so 225
    // degrees is expected as -135.
    const double expected = std::fmod(90.0 * driver.scene().time(), 360.0);
    EXPECT_NEAR(rotator->rectTransform()->localRotation().ZDegrees(),
                expected > 180 ? expected - 360 : expected, 0.01);
}

TEST_F(EffectsTest, AShowerBurstsAfterFourTenthsThenRainsAPieceEveryTenth) {
    Confetti::Shower(main()->uiContainer->sceneObject());
    Advance(0.35f);
    EXPECT_EQ(Pieces(), 0u);
    Advance(0.1f);
    EXPECT_EQ(Pieces(), 41u) << "two bursts of 20 and the first drop of rain";
    // At 0.95 s the rain has dropped at 0.4, 0.5 and so on up to 0.9 s: six drops on top of the 40
    // burst pieces.
    Advance(0.5f);
    EXPECT_EQ(Pieces(), 46u);
}

TEST_F(EffectsTest, PiecesMoveOnTheFixedStepWithDragAndGravity) {
    Confetti::Shower(main()->uiContainer->sceneObject());
    Confetti* piece = Confetti::Create(1000, 400, {100, 500, 0});
    Frame();  // the piece starts
    const engine::Vector3 start = piece->rectTransform()->position();
    // The reference starts from the state after that frame; starting from 1000 and 400 would leave
    // it behind by the steps already taken.
    float vx = piece->vx(), vy = piece->vy(), x = start.x, y = start.y;
    EXPECT_LT(vx, 1000) << "it has moved on the fixed steps of that frame already";
    const float dt = driver.scene().fixedDeltaTime();
    const int64_t steps = driver.scene().fixedStepCount();
    driver.FixedSteps(10);
    // Uses the scene's own step count, so the reference takes exactly as many steps as the scene
    // counted.
    for (int64_t i = 0; i < driver.scene().fixedStepCount() - steps; ++i) {
        // Velocity changes before position, and the order matters for the result. With a step of
        // 0.02 s, a vx of 1000 would drop to 960 and x would then move by 19.2, not 20. Drag acts
        // on x alone; y has gravity and a fall limited to 250 units per second.
        vx += dt * -2 * vx;
        vy = std::max(-250.0f, vy + dt * -300);
        x += dt * vx;
        y += dt * vy;
    }
    EXPECT_NEAR(piece->rectTransform()->position().x, x, 0.05f);
    EXPECT_NEAR(piece->rectTransform()->position().y, y, 0.05f);
    EXPECT_FLOAT_EQ(piece->vx(), vx);
}

TEST_F(EffectsTest, AShowerStoppedInItsFirstFourTenthsMakesNoPieces) {
    Confetti::Shower(main()->uiContainer->sceneObject());
    // The Ref turns false once the object is destroyed, which lets the test see the end of the
    // fade; a plain pointer would dangle.
    engine::Ref<engine::SceneObject> first = Confetti::container();
    Advance(0.2f);
    Confetti::StopShower();
    EXPECT_EQ(Confetti::container(), nullptr);
    // Now 0.5 s after the start, when the bursts would have come, but only 0.3 s into the fade, so
    // the container still exists to be counted.
    Advance(0.3f);
    ASSERT_TRUE(first) << "still fading";
    EXPECT_EQ(first->childCount(), 0u) << "the bursts never came";
    Advance(0.2f);
    EXPECT_FALSE(first) << "gone after its 0.4 s fade";
    Confetti::StopShower();  // none runs: nothing happens
}

TEST_F(EffectsTest, ANewShowerFadesTheRunningOneOut) {
    Confetti::Shower(main()->uiContainer->sceneObject());
    engine::Ref<engine::SceneObject> first = Confetti::container();
    Advance(0.5f);
    Confetti::Shower(main()->uiContainer->sceneObject());
    ASSERT_NE(Confetti::container(), first.get());
    Advance(0.2f);
    ASSERT_TRUE(first);
    const auto* group = first->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // 0.2 s into a 0.4 s fade leaves half the alpha. One frame of 1/60 s changes it by about 0.04,
    // which the tolerance covers.
    EXPECT_NEAR(group->alpha, 0.5f, 0.06f);
    const size_t kept = first->childCount();
    Advance(0.1f);
    if (first) {
        EXPECT_EQ(first->childCount(), kept) << "the old rain stopped";
    }
    Advance(0.2f);
    EXPECT_FALSE(first);
}

}  // namespace
