// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/KeyTable.h"
#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "popups/KeysPopup.h"

namespace content {

// The keys of the settings: the keyboard's rows, then under their own
// heading the controller's, and the back button at the foot.
std::unique_ptr<engine::Template> KeysPopupTemplate() {
    auto t = std::make_unique<engine::Template>("KeysPopup");
    Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<KeysPopup>();

    // At 29 units a row is lower than the 30.24 that KeyTable asks for two lines of size 18 text
    // (2 * 1.2 * 18 * 0.7), so the captions here stay on one line and shrink when long. A ROW of
    // 31 would turn wrapping on.
    constexpr float ROW = 29;
    constexpr float KEYS = 170;
    constexpr float TOP = 92;
    const float keyboard = static_cast<float>(std::size(KEYBOARD_KEYS)) * ROW;
    const float controller = static_cast<float>(std::size(CONTROLLER_KEYS)) * ROW;
    // The parts add up to 92 + 406 + 40 + 203 + 112 = 853 of the 960 units of the reference
    // height: three more rows still fit, a fourth does not.
    Element card = menu_layout::PopupCard(root, 500, TOP + keyboard + 40 + controller + 112,
                                          platform::Tr("Keys"));
    KeyTable(card.Child("Keyboard").At(28, TOP, 444, keyboard), KEYBOARD_KEYS, ROW, KEYS, 18);
    card.Child("ControllerTitle")
        .At(28, TOP + keyboard + 4, 444, 34)
        .Label(platform::Tr("Game controller"), 24, engine::Alignment::MiddleCenter,
               Palette::INK_SOFT);
    KeyTable(card.Child("Controller").At(28, TOP + keyboard + 40, 444, controller), CONTROLLER_KEYS,
             ROW, KEYS, 18);
    // The button's top lies 98 above the card's foot, which leaves 14 of the 112 free under the
    // last row.
    popup->backButton = MakePressButton(card.Child("BackButton").Bottom(74, {100, 0, 100, 24}),
                                        platform::Tr("Back"), Palette::BasilButton(), 28);
    return t;
}

}  // namespace content
