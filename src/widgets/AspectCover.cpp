// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/AspectCover.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

// Fits the parent's width first and switches to its height if that leaves a gap. With aspect 2 in
// a 1000 by 800 parent, 1000 by 500 is too low, so the size becomes 1600 by 800.
void AspectCover::Apply() {
    const engine::SceneObject* parent = sceneObject()->parent();
    if (parent == nullptr || aspect <= 0) {
        return;
    }
    const engine::Rect area = parent->rectTransform()->rect();
    float width = area.width;
    float height = area.width / aspect;
    if (height < area.height) {
        height = area.height;
        width = area.height * aspect;
    }
    engine::RectTransform* rect = rectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({width, height});
}
