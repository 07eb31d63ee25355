// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades an element and everything under it, and can make the whole subtree
// let the pointer through.
class CanvasGroup final : public Component {
  public:
    float alpha = 1;
    // False: nothing in this subtree catches the pointer.
    bool blocksRaycasts = true;
    // False: presses and clicks in this subtree are ignored, while drags
    // and the wheel still arrive (a screen that is still sliding in).
    bool interactable = true;
    // True: the alpha and blocking of enclosing groups do not apply here.
    bool ignoreParentGroups = false;
};

}  // namespace engine
