// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Turns the element's rectangle into one screen-space quad that carries the sprite name, the tint
// faded by the group alpha and the clip, and appends it to the draw list.
void Image::Draw(const DrawContext& context, DrawList& out) const {
    DrawQuad quad;
    quad.sprite = sprite.name;
    quad.color = color;
    quad.color.a *= context.alpha;
    if (quad.color.a <= 0) {
        return;
    }
    const Rect& r = context.rect;
    const Vector3 local[4] = {{r.x, r.y, 0},
                              {r.x, r.y + r.height, 0},
                              {r.x + r.width, r.y + r.height, 0},
                              {r.x + r.width, r.y, 0}};
    // Corners are transformed one by one, so a rotated element gives a quad that need not be
    // axis-aligned.
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = ToVector2(context.localToScreen.MultiplyPoint(local[i]));
    }
    quad.preserveAspect = preserveAspect;
    quad.clip = context.clip;
    out.emplace_back(std::move(quad));
}

}  // namespace engine
