// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/SceneDriver.h"
#include "widgets/ColorAnimator.h"
#include "widgets/Easing.h"
#include "widgets/ValueAnimator.h"

using engine::Color;
using engine::SceneDriver;
using engine::SceneObject;

namespace {

// Frames of 1/8 s keep the clock exact in binary floating point.
struct ValueAnimatorTest : ::testing::Test {
    SceneDriver driver{400, 800, 0.125f};
    // Declared after driver because its initialiser takes the canvas from it. The fixture is built
    // anew for each test, so no animator outlives its test.
    SceneObject* host = SceneObject::Create("Host", driver.canvas());

    // The default easing at progress p.
    static float Default(float p) { return (1 - std::cos(p * 3.1415927f)) * 0.5f; }
};

// Both steps last 0.5 s, which is four frames. After two frames p is 0.5 and the default easing
// gives 0.5 there.
TEST_F(ValueAnimatorTest, TwoStepsQueuedTogetherLandExactlyOnEachTarget) {
    ValueAnimator* a = ValueAnimator::Create(host, 0);
    a->QueueAnimation(1, 0.5f);
    a->QueueAnimation(0, 0.5f);
    driver.Frame(2);
    EXPECT_FLOAT_EQ(a->value, 0.5f);
    driver.Frame(2);  // 0.5 s: still in the first step (p = 1 is not past it)
    EXPECT_FLOAT_EQ(a->value, 1);
    driver.Frame();  // the first frame after 0.5 s lands the step
    // Compared exactly: a landed step must hold the target itself, whereas eased values are
    // allowed rounding.
    EXPECT_EQ(a->value, 1.0f);
    driver.Frame(2);
    // The first step landed on frame 5, at 0.625 s. Two frames later the second step is 0.25 s
    // old, so p = 0.5 and the value is 1 - 0.5.
    EXPECT_FLOAT_EQ(a->value, 1 - Default(0.5f)) << "the second step counts from that frame";
    driver.Frame(3);
    EXPECT_EQ(a->value, 0.0f);
    // The frame that lands the last step still counts as animating. The next one finds nothing to
    // do and clears the flag.
    EXPECT_TRUE(a->isAnimating);
    driver.Frame();
    EXPECT_FALSE(a->isAnimating);
    EXPECT_FALSE(a->enabled()) << "an idle animator switches itself off";
}

TEST_F(ValueAnimatorTest, ClearingThenQueueingContinuesFromTheCurrentValue) {
    ValueAnimator* a = ValueAnimator::Create(host, 0);
    a->QueueAnimation(1, 1, 0, Easing::Linear);
    driver.Frame(4);
    ASSERT_FLOAT_EQ(a->value, 0.5f);
    a->ClearQueue();
    a->QueueAnimation(0, 1, 0, Easing::Linear);
    driver.Frame();
    // The new step starts from 0.5 and covers an eighth of the way to 0 in one frame, which gives
    // 0.4375.
    EXPECT_FLOAT_EQ(a->value, 0.5f - 0.5f * 0.125f) << "no jump";
}

TEST_F(ValueAnimatorTest, QueueingBehindARunningStepRestartsItsClock) {
    ValueAnimator* a = ValueAnimator::Create(host, 0);
    a->QueueAnimation(1, 1, 0, Easing::Linear);
    driver.Frame(4);
    ASSERT_FLOAT_EQ(a->value, 0.5f);
    a->QueueAnimation(2, 1);
    driver.Frame();
    // Had the clock run on, five frames would have given 0.625 here.
    EXPECT_FLOAT_EQ(a->value, 0.125f) << "the running step begins again from its start";
}

TEST_F(ValueAnimatorTest, DuringADelayTheValueHoldsAndTheAnimatorCountsAsAnimating) {
    ValueAnimator* a = ValueAnimator::Create(host, 0);
    // SetValue also sets where interpolation starts, which is why the last check counts from 3 and
    // expects 4.
    a->SetValue(3);
    a->QueueAnimation(5, 0.5f, 0.5f);
    driver.Frame(4);
    // 0.5 s has passed, exactly the delay, so the step has not moved yet.
    EXPECT_EQ(a->value, 3.0f);
    EXPECT_TRUE(a->isAnimating);
    driver.Frame(2);
    EXPECT_FLOAT_EQ(a->value, 3 + 2 * Default(0.5f));
}

TEST_F(ValueAnimatorTest, CreateLeavesTheStartOfInterpolationAtZero) {
    ValueAnimator* a = ValueAnimator::Create(host, 5);
    EXPECT_EQ(a->value, 5.0f);
    EXPECT_FALSE(a->isAnimating);
    a->QueueAnimation(10, 1, 0, Easing::Linear);
    driver.Frame(4);
    // A start of 5 would give 7.5. A caller who wants to begin at the created value has to call
    // SetValue first, as the delay test does.
    EXPECT_FLOAT_EQ(a->value, 5) << "from 0, not from 5: 0 + 10 x 0.5";
}

TEST_F(ValueAnimatorTest, SetValueIsAnimatingForOneFrame) {
    ValueAnimator* a = ValueAnimator::Create(host, 0);
    driver.Frame();
    EXPECT_FALSE(a->enabled());
    a->SetValue(7);
    // Checked before a frame runs: SetValue itself must wake the animator that the idle frame
    // switched off.
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(a->isAnimating);
    driver.Frame();
    EXPECT_FALSE(a->isAnimating);
    EXPECT_EQ(a->value, 7.0f);
}

TEST_F(ValueAnimatorTest, ZeroDurationStepsAndOvershootStillLandOnTheTarget) {
    ValueAnimator* a = ValueAnimator::Create(host, 0);
    a->SetValue(0);
    // With no duration there is no span to interpolate over, so the value has to jump on the first
    // frame past the delay, at 0.375 s.
    a->QueueAnimation(4, 0, 0.25f);
    driver.Frame(2);
    EXPECT_EQ(a->value, 0.0f) << "0.25 s is not past the delay";
    driver.Frame();
    EXPECT_EQ(a->value, 4.0f);

    a->QueueAnimation(10, 1, 0, Easing::Back::Out);
    driver.Frame(6);
    EXPECT_GT(a->value, 10.0f) << "the easing is not clamped";
    // Nine frames make 1.125 s, past the end, so the overshoot must be gone and the target exact.
    driver.Frame(3);
    EXPECT_EQ(a->value, 10.0f);
}

TEST_F(ValueAnimatorTest, FinishJumpsToTheLastTarget) {
    ValueAnimator* a = ValueAnimator::Create(host, 0);
    a->Finish();
    EXPECT_EQ(a->value, 0.0f) << "nothing queued: nothing to do";
    a->QueueAnimation(1, 1);
    a->QueueAnimation(9, 1);
    a->Finish();
    EXPECT_EQ(a->value, 9.0f);
    // The frame after Finish must not replay the dropped steps or move the value.
    driver.Frame();
    EXPECT_FALSE(a->isAnimating);
    EXPECT_EQ(a->value, 9.0f);
}

TEST(ValueAnimator, DurationForSpeed) {
    struct Case {
        float start, target, speed, maxTime, expected;
    };
    // Distance over speed, whatever the direction: 5 units at 10 take 0.5 s. A maxTime above 0
    // caps that, so 5 s becomes 2. Speed 0 gives maxTime, or 1 when that is 0 too, and no result
    // here exceeds 10000.
    const Case cases[] = {
        {0, 5, 0, 0, 1},     {0, 5, 10, 0, 0.5f},   {0, 5, 1, 2, 2},         {0, 5, 1, 0, 5},
        {5, 0, 10, 0, 0.5f}, {0, 5, 0, 0.5f, 0.5f}, {0, 50000, 1, 0, 10000},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ValueAnimator::GetDurationForSpeed(c.start, c.target, c.speed, c.maxTime),
                        c.expected)
            << c.start << " -> " << c.target << " at " << c.speed << " max " << c.maxTime;
    }
}

TEST_F(ValueAnimatorTest, SpeedIsMeasuredFromTheCurrentValue) {
    ValueAnimator* a = ValueAnimator::Create(host, 0);
    a->SetValue(2);
    a->QueueAnimationWithSpeed(6, 4);     // 4 units at 4 per second: 1 s
    a->QueueAnimationWithSpeed(7, 4, 0);  // measured from 2, not from 6: 1.25 s
    driver.Frame(9);                      // 1.125 s: the first step has landed
    EXPECT_EQ(a->value, 6.0f);
    driver.Frame(10);  // 1.25 s into the second step: at its end
    // At p = 1 the step has not landed yet, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(a->value, 7);
}

TEST_F(ValueAnimatorTest, ColorAnimationStartsFromTheColourShown) {
    const Color black{0, 0, 0, 1}, white{1, 1, 1, 1}, red{1, 0, 0, 1};
    ColorAnimator* c = ColorAnimator::Create(host, black);
    EXPECT_EQ(c->value(), black);
    c->Animate(white, 1, 0, Easing::Linear);
    driver.Frame(4);
    ASSERT_NEAR(c->value().g, 0.5f, 1e-6);
    c->Animate(red, 1, 0, Easing::Linear);
    // Checked before any frame, so Animate itself must leave the shown colour alone.
    EXPECT_NEAR(c->value().g, 0.5f, 1e-6) << "no jump when the second blend starts";
    driver.Frame(4);
    // Halfway from grey (0.5, 0.5, 0.5) to red, r has risen to 0.75 and g has dropped to 0.25.
    EXPECT_NEAR(c->value().r, 0.75f, 1e-6);
    EXPECT_NEAR(c->value().g, 0.25f, 1e-6);
    EXPECT_TRUE(c->isAnimating());
    c->SetValue(white);
    EXPECT_EQ(c->value(), white);
}

TEST_F(ValueAnimatorTest, ACopiedObjectAnimatesOnItsOwn) {
    ColorAnimator* c = ColorAnimator::Create(host, {0, 0, 0, 1});
    c->Animate({1, 1, 1, 1}, 1, 0, Easing::Linear);
    auto* copy = engine::Instantiate(c, driver.canvas());
    driver.Frame(4);
    // If both objects shared one animator, this call would also stop the blend of c, which should
    // reach 0.625 after five frames.
    copy->SetValue({0, 0, 1, 1});
    driver.Frame();
    EXPECT_NEAR(c->value().r, 0.625f, 1e-6) << "the original is untouched by its copy";
    EXPECT_EQ(copy->value(), Color(0, 0, 1, 1)) << "the copy drives its own animator";
}

}  // namespace
