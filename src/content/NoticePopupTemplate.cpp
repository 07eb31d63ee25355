// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "popups/NoticePopup.h"

namespace content {

// A cream card with a crust-coloured lip, centred: title, message, one
// button.
std::unique_ptr<engine::Template> NoticePopupTemplate() {
    auto t = std::make_unique<engine::Template>("NoticePopup");
    Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<NoticePopup>();

    Element card = root.Child("Card").Center(460, 380);
    card.Child("Lip").Stretch({0, 10, 0, -10}).Panel(Palette::CRUST, 36);
    RoundRectGraphic* face = card.Child("Face").Stretch().Panel(Palette::CREAM, 36);
    face->raycastTarget = true;  // taps on the card do not fall through to the overlay

    popup->titleText = card.Child("Title")
                           .Top(64, {24, 28, 24, 0})
                           .Label("", 36, engine::Alignment::MiddleCenter, Palette::TOMATO);
    popup->messageText = card.Child("Message")
                             .Stretch({36, 100, 36, 130})
                             .Label("", 24, engine::Alignment::MiddleCenter, Palette::INK);
    popup->okButton = MakePressButton(card.Child("OK").AnchorAt(0.5f, 1, 220, 84).Offset(0, -78),
                                      platform::Tr("OK"), Palette::BasilButton(), 32);
    return t;
}

}  // namespace content
