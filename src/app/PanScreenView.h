// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CustomObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "widgets/PressButton.h"

// Base of every screen view. The pan manager creates the view from its
// template, slides it in, and later out, calling these in turn:
//   OnCreate  right after the view was made
//   OnStart   when it has finished sliding in (not for the first screen,
//             which does not slide)
//   OnEnd     when it starts sliding out; from then on it takes no pointer
//             input
//   OnRemove  when it has slid out, just before it is destroyed
class PanScreenView : public CustomComponent {
  public:
    virtual void OnCreate() = 0;
    virtual void OnStart() {}
    virtual void OnEnd() {}
    virtual void OnRemove() {}

    // The button that the back gesture (Escape) presses; may be empty.
    engine::Ref<PressButton> backButton;
};
