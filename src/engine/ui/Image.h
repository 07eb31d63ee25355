// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite stretched over the element's rectangle, tinted by `color`; with
// no sprite, a solid rectangle of `color`.
class Image final : public Graphic {
  public:
    Sprite sprite;
    bool preserveAspect = false;

    void Draw(const DrawContext& context, DrawList& out) const override;
};

}  // namespace engine
