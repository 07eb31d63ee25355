// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/SceneDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::SceneDriver;
using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

TEST(SceneDriver, FindsByPathOrNameAndDumpsWhatIsVisible) {
    SceneDriver driver(400, 800);
    SceneObject* menu = SceneObject::Create("Menu", driver.canvas());
    // Centred in the 400x800 canvas, this puts the menu at x (400 - 200) / 2 = 100 and y (800 -
    // 100) / 2 = 350, the numbers expected in the dump.
    menu->rectTransform()->SetSizeDelta({200, 100});
    menu->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    SceneObject* title = SceneObject::Create("Title", menu);
    title->rectTransform()->SetSizeDelta({200, 40});
    title->AddComponent<engine::Text>()->text = "Sudoku <color=#ff0000>Pizzeria</color>";
    SceneObject* play = SceneObject::Create("Play", menu);
    play->AddComponent<engine::Image>()->sprite.name = "button";
    SceneObject* hidden = SceneObject::Create("Secret", menu);
    hidden->AddComponent<engine::Text>()->text = "not shown";
    hidden->SetActive(false);
    SceneObject::Create("Play", driver.canvas());  // a later namesake

    EXPECT_EQ(driver.Find("Canvas/Menu/Play"), play);
    EXPECT_EQ(driver.Find("Menu/Play"), play);
    // Two objects are called Play. The one directly under the canvas wins over Menu/Play, although
    // that was created earlier, because it is one level higher.
    EXPECT_EQ(driver.Find("Play"), driver.canvas()->GetChild(1)) << "breadth first by level";
    EXPECT_EQ(driver.Find("Title"), title);
    EXPECT_EQ(driver.Find("Nope"), nullptr);
    // Find reports a missing object with a null pointer, but Tap throws, so a mistyped path in a
    // test cannot pass unnoticed.
    EXPECT_THROW(driver.Tap("Menu/Nope"), std::out_of_range);
    EXPECT_EQ(driver.FindComponent<engine::Text>("Menu/Title"),
              title->GetComponent<engine::Text>());

    const std::string dump = driver.Dump();
    // Each level of depth adds two spaces, and the brackets hold the position and size on the
    // canvas. Title is centred in the menu, so its y is 350 + (100 - 40) / 2 = 380; its colour
    // tags are dropped from the text.
    EXPECT_THAT(dump, HasSubstr("Canvas [0,0 400x800]\n"));
    EXPECT_THAT(dump, HasSubstr("  Menu [100,350 200x100] alpha(0.5)\n"));
    EXPECT_THAT(dump, HasSubstr("    Title [100,380 200x40] text(\"Sudoku Pizzeria\")\n"));
    EXPECT_THAT(dump, HasSubstr("    Play [150,350 100x100] image(button)\n"));
    EXPECT_THAT(dump, ::testing::Not(HasSubstr("Secret")));
    EXPECT_THAT(driver.VisibleTexts(), ElementsAre("Sudoku Pizzeria"));
}

TEST(SceneDriver, AdvanceLandsExactlyAndFixedStepsCountSteps) {
    SceneDriver driver(100, 100);
    driver.Advance(0.25f);
    EXPECT_NEAR(driver.scene().time(), 0.25, 1e-6);
    EXPECT_NEAR(driver.clock().Now(), 0.25, 1e-6);
    const int64_t frames = driver.scene().frameCount();
    // A quarter of a second at 60 frames per second is 15 frames.
    EXPECT_EQ(frames, 15);
    driver.FixedSteps(5);
    // Twelve fixed steps ran during the 15 frames of the advance, so they do not come one per
    // frame. FixedSteps(5) adds exactly five to that count.
    EXPECT_EQ(driver.scene().fixedStepCount(), 12 + 5);
}

}  // namespace
