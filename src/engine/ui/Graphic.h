// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// Where and how a graphic is drawn this frame.
struct DrawContext {
    Matrix localToScreen;  // the element's local units to screen pixels
    Rect rect;             // the element's rectangle in local units (RectTransform::rect())
    float alpha = 1;       // product of the enclosing group alphas
    ClipRect clip;         // intersection of the enclosing clipping masks
};

// A visible element on the canvas: it has a colour, can catch pointer
// input (raycastTarget), and adds its draw commands to the frame.
class Graphic : public Component {
  public:
    Color color = Color::White();
    // Whether the pointer hits this element. A hit element blocks anything
    // behind it, even when it is transparent.
    bool raycastTarget = true;

    // Appends this element's commands. Called only while it is active and
    // enabled.
    virtual void Draw(const DrawContext& context, DrawList& out) const = 0;
};

}  // namespace engine
