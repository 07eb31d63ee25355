// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/MenuLayout.h"

#include "content/Palette.h"
#include "content/PressButtonTemplate.h"

namespace content::menu_layout {

ButtonColorInfo CrustButton() {
    return {"crust", Palette::CRUST, Palette::Hex(0xf3b874), Palette::Hex(0x9c5a22)};
}

ButtonColorInfo OnionButton() {
    return {"onion", Palette::Hex(0x8e3bb8), Palette::Hex(0xc28ae0), Palette::Hex(0x57207a)};
}

ButtonColorInfo DoughButton() {
    // The theme is read at the call, so Palette::Use has to come first; the onion and crust
    // schemes above are the same in both themes.
    const Palette::Theme& t = Palette::active;
    return {"dough", t.doughFace, t.doughRim, t.doughShadow};
}

Element PopupCard(Element root, float width, float height, const std::string& title) {
    Element card = root.Child("Card").Center(width, height);
    // As large as the face but 10 lower, so that a strip of crust shows along the card's foot.
    card.Child("Lip").Stretch({0, 10, 0, -10}).Panel(Palette::CRUST, 36);
    Element face = card.Child("Face").Stretch();
    face.Panel(Palette::CREAM, 36)->raycastTarget = true;
    face.Child("Title")
        .Top(60, {24, 26, 24, 0})
        .Label(title, 34, engine::Alignment::MiddleCenter, Palette::TOMATO);
    // The face fills the card exactly, so At positions inside it count from the card's top-left
    // corner. The title takes up the space down to 86.
    return face;
}

Element FaceOf(PressButton* button) {
    return Element(button->topRect->sceneObject());
}

void DisabledIcon(Element slot, const std::string& sprite) {
    // At, Center and AnchorAt write the element's full size here, so the slot must be placed with
    // one of them first. Only the width sets the icon's size.
    const engine::Vector2 size = slot.rect()->sizeDelta();
    slot.Child("Face").Stretch({0, 0, 0, 8}).Panel(PressButton::unavailableFace, 24);
    const float icon = size.x * 0.62f;
    // The face ends 8 above the slot's foot, so its middle is 4 higher than the slot's; the icon
    // follows it.
    slot.Child("Icon").Center(icon, icon).Offset(0, -4).Picture(sprite);
}

PressButton* IconButton(Element button, const std::string& sprite, const ButtonColorInfo& colors) {
    PressButton* pressButton = MakePressButton(button, "", colors);
    // The button needs a fixed size already, as in DisabledIcon: one 80 wide gets an icon of 49.6.
    const float size = button.rect()->sizeDelta().x * 0.62f;
    FaceOf(pressButton).Child("Icon").Center(size, size).Picture(sprite);
    return pressButton;
}

}  // namespace content::menu_layout
