// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "content/Layout.h"
#include "widgets/ButtonColorInfo.h"
#include "widgets/PressButton.h"

// Pieces shared by the home and mode screens and their popups.
namespace content::menu_layout {

// Colours of the difficulty buttons beyond the palette's own schemes.
ButtonColorInfo CrustButton();
ButtonColorInfo OnionButton();
// The quiet choice on a cream card (keep, cancel, close, arrows): a baked
// dough face that stands out from the card.
ButtonColorInfo DoughButton();

// A popup's card, centred in `root`: a cream face over a crust-coloured
// lip, catching taps so that they do not reach the overlay, with a title
// along its top. Children go into the returned face.
Element PopupCard(Element root, float width, float height, const std::string& title);

// A square press button showing an icon sprite on its face.
PressButton* IconButton(Element button, const std::string& sprite, const ButtonColorInfo& colors);

// A greyed stand-in for an icon button that cannot be pressed: the same
// place and icon size, the grey face of an unavailable button, no shadow.
void DisabledIcon(Element slot, const std::string& sprite);

// The face of a press button made by MakePressButton: what sinks when it
// is pressed. Put icons and extra labels here.
Element FaceOf(PressButton* button);

}  // namespace content::menu_layout
