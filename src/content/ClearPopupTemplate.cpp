// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "popups/ClearPopup.h"

namespace content {

// "Clear the pizza?": three stacked choices, the strongest first.
std::unique_ptr<engine::Template> ClearPopupTemplate() {
    // The popup component sits on the stretched root, and its three button fields are set to
    // buttons nested inside the card.
    auto t = std::make_unique<engine::Template>("ClearPopup");
    Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<ClearPopup>();

    // The card is 460 wide, so a 320-wide button at x 70 leaves 70 on either side. The buttons
    // start at 184, 276 and 368, a step of 92 for 80 of height and 12 of gap. The last ends at
    // 448, 32 above the card's foot, so another row needs a taller card.
    Element card = menu_layout::PopupCard(root, 460, 480, platform::Tr("Clear the pizza?"));
    card.Child("Message")
        .Top(70, {36, 92, 36, 0})
        .Label(platform::Tr("Take every topping off, or only your notes?"), 24,
               engine::Alignment::MiddleCenter, Palette::INK);
    popup->confirmButton = MakePressButton(card.Child("ConfirmButton").At(70, 184, 320, 80),
                                           platform::Tr("Clear all"), Palette::TomatoButton(), 30);
    popup->notesButton = MakePressButton(card.Child("NotesButton").At(70, 276, 320, 80),
                                         platform::Tr("Clear notes"), Palette::CheeseButton(), 30);
    popup->cancelButton = MakePressButton(card.Child("CancelButton").At(70, 368, 320, 80),
                                          platform::Tr("Cancel"), menu_layout::DoughButton(), 30);
    return t;
}

}  // namespace content
