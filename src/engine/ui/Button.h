// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"

namespace engine {

// A standard button: raises onClick when pressed and released on it without
// a drag. It needs a graphic on its object or a child to catch the pointer.
class Button final : public Component, public IPointerClickHandler {
  public:
    Event<> onClick;
    // False: clicks are ignored.
    bool interactable = true;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
