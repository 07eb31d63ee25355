// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/Translate.h"
#include "screens/menu/MoveSelectUI.h"
#include "widgets/AccessibleLabel.h"

namespace content {

namespace {

using engine::Alignment;
using menu_layout::FaceOf;

constexpr float BUTTON_WIDTH = 380;
constexpr float BUTTON_HEIGHT = 80;
constexpr float BUTTON_STEP = 92;

struct Difficulty {
    const char* name = nullptr;
    const char* caption = nullptr;
    ButtonColorInfo colors;
};

// One difficulty: its name on the left of the face, and on the right a
// cream tag with a coin and what a win pays. Answers the coin label.
engine::Text* DifficultyButton(Element modes, int row, const Difficulty& d,
                               engine::Ref<PressButton>& button) {
    Element element =
        modes.Child(std::string(d.name) + "Button")
            .At(0, static_cast<float>(row) * BUTTON_STEP, BUTTON_WIDTH, BUTTON_HEIGHT);
    PressButton* pressButton = MakePressButton(element, "", d.colors);
    button = pressButton;
    Element face = FaceOf(pressButton);
    face.Child("Name")
        .Stretch({30, 0, 150, 0})
        .Label(platform::Tr(d.caption), 32, Alignment::MiddleLeft,
               CaptionInk(d.colors.topColor, 32));
    Element tag = face.Child("Reward").Dock(Side::Right, 128, {0, 14, 14, 14});
    tag.Panel(Palette::CREAM, 18);
    tag.Child("Coin").Dock(Side::Left, 36, {8, 8, 0, 8}).Picture("sprites/coin");
    return tag.Child("Amount")
        .Stretch({44, 0, 10, 0})
        .Label("0", 26, Alignment::MiddleCenter, Palette::INK);
}

// The statistics' button: a cream square like the settings' beside it, its
// icon three bars of a chart.
PressButton* StatsButton(Element button) {
    PressButton* pressButton = MakePressButton(button, "", Palette::CreamButton());
    button.Add<AccessibleLabel>()->text = platform::Tr("Statistics");
    Element icon = FaceOf(pressButton).Child("Icon").Center(46, 46);
    const float heights[] = {22, 44, 32};
    const engine::Color colors[] = {Palette::CRUST, Palette::BASIL, Palette::TOMATO};
    for (int i = 0; i < 3; ++i) {
        icon.Child("Bar" + std::to_string(i + 1))
            .At(static_cast<float>(i) * 16, 46 - heights[i], 13, heights[i])
            .Panel(colors[i], 4);
    }
    return pressButton;
}

}  // namespace

// The home screen: the logo high up, the five difficulties as a column of
// press buttons each with the coins a win pays, the toppings button at the
// foot, the settings at the top left and the coin balance at the top
// right, where earned coins fly to.
std::unique_ptr<engine::Template> ModeSelectTemplate() {
    auto t = std::make_unique<engine::Template>("ModeSelectUI");
    Element root(t->root());
    root.Stretch();
    auto* view = root.Add<MoveSelectUI>();

    // Everything fades in together with the entrance.
    Element content = root.Child("Content").Stretch();
    view->group = content.Add<engine::CanvasGroup>();

    view->settingButton = menu_layout::IconButton(content.Child("SettingButton").At(20, 22, 80, 80),
                                                  "sprites/icon_settings", Palette::CreamButton());

    // The player's own puzzle, under the settings and clear of the logo.
    view->ownPuzzleButton =
        menu_layout::IconButton(content.Child("OwnPuzzleButton").At(20, 118, 80, 80),
                                "sprites/icon_notes", Palette::CreamButton());
    content.Child("OwnPuzzleCaption")
        .At(5, 204, 110, 28)
        .Label(platform::Tr("Your own"), 20, Alignment::MiddleCenter, Palette::INK);
    view->statsButton = StatsButton(content.Child("StatsButton").At(110, 22, 80, 80));

    Element balance = content.Child("CoinBalance").Center(176, 60);
    view->coinBalance.rect = balance.rect();
    balance.Child("Pill").Stretch({0, 6, 20, 6}).Panel(Palette::PILL, 24);
    view->coinBalance.text = balance.Child("Amount")
                                 .Stretch({12, 0, 64, 0})
                                 .Label("0", 28, Alignment::MiddleRight, Palette::INK);
    Element coin = balance.Child("Coin").Center(60, 60).Offset(58, 0);
    coin.Picture("sprites/coin");
    view->coinBalance.icon = coin.rect();

    // Placed from the middle, so that the entrance glides it up from there.
    Element logo = content.Child("Logo").Center(340, 239).Offset(0, -305);
    logo.Picture("sprites/logo");
    view->logo = logo.rect();
    content.Child("Tagline").Center(460, 36).Offset(0, -154).Label(
        platform::Tr("Pick a pizza to bake"), 24, Alignment::MiddleCenter, Palette::INK_SOFT);

    Element modes =
        content.Child("Modes").Center(BUTTON_WIDTH, 4 * BUTTON_STEP + BUTTON_HEIGHT).Offset(0, 100);
    view->easyCoinText = DifficultyButton(
        modes, 0, {platform::TrNoop("Easy"), "Easy", Palette::BasilButton()}, view->easyButton);
    view->mediumCoinText =
        DifficultyButton(modes, 1, {platform::TrNoop("Medium"), "Medium", Palette::CheeseButton()},
                         view->mediumButton);
    view->hardCoinText = DifficultyButton(
        modes, 2, {platform::TrNoop("Hard"), "Hard", menu_layout::CrustButton()}, view->hardButton);
    view->veryHardCoinText = DifficultyButton(
        modes, 3, {"VeryHard", platform::TrNoop("Very Hard"), Palette::TomatoButton()},
        view->veryHardButton);
    view->expertCoinText = DifficultyButton(
        modes, 4, {platform::TrNoop("Pro"), "Pro", menu_layout::OnionButton()}, view->expertButton);

    // The foot: the daily pizza beside the toppings, sharing the width
    // (40 units in from each side, 16 between them).
    Element daily = content.Child("DailyButton").Bottom(76, {40, 0, 8, 34});
    Element toppings = content.Child("CustomizeButton").Bottom(76, {8, 0, 40, 34});
    const engine::Vector2 low = daily.rect()->anchorMin();
    const engine::Vector2 high = daily.rect()->anchorMax();
    daily.rect()->SetAnchors(low, {0.42f, high.y});
    toppings.rect()->SetAnchors({0.42f, low.y}, high);
    view->dailyButton =
        MakePressButton(daily, platform::Tr("Daily pizza"), Palette::TomatoButton(), 26);
    view->customizeButton =
        MakePressButton(toppings, platform::Tr("Toppings"), Palette::CreamButton(), 26);
    return t;
}

}  // namespace content
