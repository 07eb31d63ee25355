// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SplashScreenController.h"
#include "app/SplashUI.h"
#include "content/Layout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/AppInfo.h"
#include "platform/Translate.h"

namespace content {

// The splash screen: the logo (which carries the game's name) in the upper
// half with a tagline under it, the play
// button and the sound switch below, the version at the foot.
std::unique_ptr<engine::Template> SplashTemplate() {
    auto t = std::make_unique<engine::Template>("SplashUI");
    Element root(t->root());
    root.Stretch();
    auto* view = root.Add<SplashUI>();

    root.Child("Logo").AnchorAt(0.5f, 0.3f, 460, 323).Picture("sprites/logo");
    root.Child("Tagline")
        .AnchorAt(0.5f, 0.3f, 480, 36)
        .Offset(0, 196)
        .Label(platform::Tr("Solve the grid, finish the pizza"), 22,
               engine::Alignment::MiddleCenter, Palette::INK_SOFT);

    view->playButton = MakePressButton(root.Child("Play").AnchorAt(0.5f, 0.72f, 300, 96),
                                       platform::Tr("Play"), Palette::TomatoButton(), 40);
    view->soundButton =
        MakePressButton(root.Child("Sound").AnchorAt(0.5f, 0.72f, 240, 72).Offset(0, 104),
                        SplashScreenController::SoundCaption(true), Palette::CreamButton(), 26);

    root.Child("Version")
        .Bottom(30, {20, 0, 20, 14})
        .Label(platform::Fill(platform::Tr("version %s"), {platform::AppInfo::Version()}), 16,
               engine::Alignment::MiddleCenter, Palette::INK_SOFT);
    return t;
}

}  // namespace content
