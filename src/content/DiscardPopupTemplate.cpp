// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "popups/DiscardPopup.h"

namespace content {

// "Start a new pizza?": the warning in the middle, keep (cream) on the
// left and the red new-pizza button on the right.
std::unique_ptr<engine::Template> DiscardPopupTemplate() {
    auto t = std::make_unique<engine::Template>("DiscardPopup");
    Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<DiscardPopup>();

    Element card = menu_layout::PopupCard(root, 460, 350, platform::Tr("Start a new pizza?"));
    card.Child("Message")
        .Stretch({36, 96, 36, 128})
        .Label(platform::Tr("The pizza you are making will be thrown away."), 24,
               engine::Alignment::MiddleCenter, Palette::INK);
    popup->cancelButton = MakePressButton(card.Child("CancelButton").At(30, 240, 190, 84),
                                          platform::Tr("Keep it"), menu_layout::DoughButton(), 28);
    popup->confirmButton = MakePressButton(card.Child("ConfirmButton").At(240, 240, 190, 84),
                                           platform::Tr("New pizza"), Palette::TomatoButton(), 28);
    return t;
}

}  // namespace content
