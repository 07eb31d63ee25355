// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press button in the running game: its look at rest and pressed, the
// 0.1 s travel from wherever it is, and its events and sound.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ContentStore.h"
#include "content/Layout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "support/GameFixture.h"

namespace {

using ::testing::ElementsAre;

// Drives a press button, built by the game's own template code, through simulated pointer input or
// direct handler calls. Its three listeners append to one shared list, so a test checks both which
// events came and in what order. The travel is read from the face's height and from depth(), which
// runs from 0 at rest to 1 fully pressed, and the sound from the one-shots the game has recorded.
// SetUp must let a frame pass before it stores the rest height, the baseline for the checks on
// sinking and rising.
class PressButtonTest : public GameFixture {
  protected:
    void SetUp() override {
        Start();
        content::Element place =
            content::Element(main()->uiContainer->sceneObject()).Child("Test Button");
        place.At(100, 400, 240, 90);
        button = content::MakePressButton(place, "Press", content::Palette::TomatoButton());
        Frame();
        rest = Top();
        button->onStartClick.AddListener(main(), [this] { events.push_back("start"); });
        button->onClick.AddListener(main(), [this] { events.push_back("click"); });
        button->onEndClick.AddListener(main(), [this] { events.push_back("end"); });
    }
    float Top() const { return button->topRect->anchoredPosition().y; }
    // A running total since the game started, so the tests that expect 0 or 1 also rely on SetUp
    // playing nothing.
    size_t Sounds() const { return sound()->oneShots.size(); }
    engine::Vector2 Center() const { return engine::SceneDriver::CenterOf(button->sceneObject()); }

    PressButton* button = nullptr;
    float rest = 0;
    // Never cleared between steps, so a comparison covers everything raised since SetUp.
    std::vector<std::string> events;
};

TEST_F(PressButtonTest, TheFaceSitsOverADarkerShadowAndSinksFourUnits) {
    const auto& colors = content::Palette::TomatoButton();
    EXPECT_EQ(button->topGraphic->color, colors.topColor);
    EXPECT_EQ(button->shadowGraphic->color, colors.shadowColor);
    const engine::Rect face = button->topRect->screenRect();
    const engine::Rect shadow = button->shadowGraphic->rectTransform()->screenRect();
    // Screen y grows upwards, so the smaller value is the lower edge.
    EXPECT_LT(shadow.y, face.y) << "the shadow shows below the face";
    driver.Press(Center());
    // Twice the 0.1 s travel, so the face has arrived and stands at its full depth.
    Advance(0.2f);
    EXPECT_FLOAT_EQ(Top(), rest - PressButton::OFFSET);
    EXPECT_FLOAT_EQ(button->depth(), 1);
    driver.Release(Center());
    Advance(0.2f);
    EXPECT_FLOAT_EQ(Top(), rest);
}

TEST_F(PressButtonTest, AnUnavailableButtonIsGreyStillTakesPressesAndGetsItsColoursBack) {
    const ButtonColorInfo tomato = content::Palette::TomatoButton();
    button->SetAvailable(false);
    EXPECT_EQ(button->topGraphic->color, PressButton::unavailableFace);
    EXPECT_EQ(button->shadowGraphic->color, PressButton::unavailableShadow);
    EXPECT_EQ(button->lightRimGraphic->color, PressButton::unavailableRim);
    button->SetAvailable(false);  // twice: the colours kept are still the scheme's
    // Being unavailable changes the look but not the input, unlike Disable(): a tap still raises
    // the full sequence, which lets the screen react to it.
    driver.Tap(Center());
    EXPECT_THAT(events, ElementsAre("start", "click", "end")) << "the screen says why";
    // A new scheme while grey shows once the button is available again.
    button->SetColor(content::Palette::BasilButton());
    // SetColor on a grey button just keeps the new scheme; SetAvailable(true) then applies it to
    // the face, shadow and rim.
    EXPECT_EQ(button->topGraphic->color, PressButton::unavailableFace);
    button->SetAvailable(true);
    EXPECT_EQ(button->topGraphic->color, content::Palette::BasilButton().topColor);
    EXPECT_EQ(button->shadowGraphic->color, content::Palette::BasilButton().shadowColor);
    EXPECT_EQ(button->lightRimGraphic->color, content::Palette::BasilButton().rimColor);
    button->SetColor(tomato);
    EXPECT_EQ(button->topGraphic->color, tomato.topColor);
}

TEST_F(PressButtonTest, AReleaseRaisesClickWithTheButtonSoundBetweenStartAndEnd) {
    driver.Tap(Center());
    EXPECT_THAT(events, ElementsAre("start", "click", "end"));
    ASSERT_EQ(Sounds(), 1u);
    EXPECT_EQ(sound()->oneShots[0], RunningServices().content.buttonClip);
}

TEST_F(PressButtonTest, DraggingOffCancelsTheClickAndTheSound) {
    driver.Press(Center());
    // A point well outside the button. Leaving it drops the click for the rest of this press, yet
    // the end event still comes, so a start is not left without its end.
    driver.MoveTo({5, 5});
    driver.MoveTo(Center());  // coming back does not restore the click
    driver.Release(Center());
    EXPECT_THAT(events, ElementsAre("start", "end"));
    EXPECT_EQ(Sounds(), 0u);
}

TEST_F(PressButtonTest, AQuickReleaseRisesFromThePartialDepth) {
    driver.Press(Center());  // one frame of 1/60 s into the 0.1 s press
    driver.Release(Center());
    // The press takes six frames and was cut short after the first, so the depth must lie strictly
    // between 0 and 1. A rise that began from 1 would still be near the bottom a frame later,
    // above this value.
    const float partial = button->depth();
    EXPECT_GT(partial, 0);
    EXPECT_LT(partial, 1);
    Frame();
    EXPECT_LT(button->depth(), partial) << "rising from where it was, not from 1";
}

TEST_F(PressButtonTest, DisabledHeldDownOrAlreadyPressedItIgnoresThePointer) {
    button->Disable();
    driver.Tap(Center());
    EXPECT_TRUE(events.empty());
    button->Enable();
    // Holds the button down in the given colour without any pointer. Taps are ignored until
    // ShowAsFree(), which also turns the face white.
    button->ShowAsPressed(content::Palette::BASIL);
    EXPECT_EQ(button->shadowGraphic->color, content::Palette::BASIL * PressButton::shadowColor);
    driver.Tap(Center());
    EXPECT_TRUE(events.empty());
    // The taps above must not have let the button up, so it is given time for the whole travel
    // before its depth is read.
    Advance(0.2f);
    EXPECT_FLOAT_EQ(button->depth(), 1) << "held down";
    button->ShowAsFree();
    EXPECT_EQ(button->topGraphic->color, engine::Color::White());
    // A second press while one is held (a second finger) is ignored.
    button->OnPointerDown({});
    button->OnPointerDown({});
    button->OnPointerUp({});
    EXPECT_THAT(events, ElementsAre("start", "click", "end"));
}

TEST_F(PressButtonTest, WithoutClickListenersNoSoundPlays) {
    // Clears the click listeners but leaves those for start and end, as the events below show. The
    // sound goes with the click, so it falls silent too.
    button->RemoveAllListener();
    driver.Tap(Center());
    EXPECT_THAT(events, ElementsAre("start", "end"));
    EXPECT_EQ(Sounds(), 0u);
}

}  // namespace
