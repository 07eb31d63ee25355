// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "content/Layout.h"
#include "widgets/ButtonColorInfo.h"
#include "widgets/PressButton.h"

namespace content {

// Turns a placed element into a press button: a rounded top face over its
// darker shadow, a light rim along the face's top, and a caption (none
// when `caption` is empty). The face sinks by PressButton::OFFSET per unit
// of depth; the shadow shows below it.
//
//   PressButton* play = MakePressButton(root.Child("Play").Center(300, 96), "Play",
//                                       Palette::TomatoButton());
PressButton* MakePressButton(Element button, const std::string& caption,
                             const ButtonColorInfo& colors, float fontSize = 34);

// The colour of a caption of that size on a face: white where it reads
// (the game's look on its red, green and purple buttons), else the
// palette's dark ink (on the cheese and crust faces).
engine::Color CaptionInk(engine::Color face, float fontSize);

}  // namespace content
