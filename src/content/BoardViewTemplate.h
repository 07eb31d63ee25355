// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

// The board view: title, timer and buttons at the top, the pizza board of
// box slices in the middle with the clear button on its rim, and the two
// rows of topping trays at the bottom; with the slice, tile, pencil-mark
// and tray templates the view copies.
namespace content {

std::unique_ptr<engine::Template> BoardViewTemplate();

// One topping tray as the board shows it, made under `parent`; the
// toppings screen's slots are the same trays.
engine::SceneObject* TrayTemplate(engine::SceneObject* parent);

}  // namespace content

class BoardUI;

namespace content {

// The player's comforts on the board view (undo and redo, the same-topping
// state of the tiles, digits, the notes switch, the drag ghost).
void AddBoardComforts(BoardUI* ui);
// The hint button and the banner of the hint's sentence.
void AddBoardHint(BoardUI* ui);

}  // namespace content
