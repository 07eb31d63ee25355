// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/TileView.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

// Turns what the board tells it into pictures and passes the player's gestures back as events.
// Pencil marks are switched by colour alone, and clearing them first makes an empty list wipe the
// tile. The pop runs in an animator that Awake creates; Update copies its value to the icon's
// scale while it is animating.
void TileView::SetPencils(std::span<const int32_t> pencilIds) {
    ClearPencils();
    for (int32_t id : pencilIds) {
        if (id < 1 || id > static_cast<int32_t>(pencils.size())) {
            continue;  // a mark outside 1..9 has no picture
        }
        if (engine::Image* image = pencils[static_cast<size_t>(id - 1)].get()) {
            image->color = engine::Color::White();
        }
    }
}

void TileView::ClearPencils() {
    for (const auto& pencil : pencils) {
        if (engine::Image* image = pencil.get()) {
            image->color = engine::Color::Clear();
        }
    }
}

void TileView::ScaleAnimation(float delay) {
    if (!_scaleAnimator) {
        return;  // not active yet: no tile pops before it is shown
    }
    // Steps still queued from an earlier request go first, so quick repeats do not pile up.
    _scaleAnimator->ClearQueue();
    _scaleAnimator->QueueAnimation(0.75f, 0.2f, delay);
    _scaleAnimator->QueueAnimation(1.5f, 0.2f);
    _scaleAnimator->QueueAnimation(1.0f, 0.2f);
}

void TileView::ReleaseSide(engine::Vector2 d, int& offsetX, int& offsetY) {
    // The longer component picks the axis: (3, -5) gives (0, -1). The comparison is strict, so
    // equal lengths take the horizontal branch: (4, 4) gives (1, 0).
    if (std::fabs(d.y) > std::fabs(d.x)) {
        offsetX = 0;
        offsetY = d.y > 0 ? 1 : -1;
    } else {
        offsetX = d.x > 0 ? 1 : -1;
        offsetY = 0;
    }
}

void TileView::Awake() {
    _scaleAnimator = ValueAnimator::Create(sceneObject(), 0);
    // The resting scale, the same as the last step of ScaleAnimation.
    _scaleAnimator->SetValue(1);
}

void TileView::Update() {
    if (_scaleAnimator && _scaleAnimator->isAnimating && icon) {
        const float s = _scaleAnimator->value;
        icon->rectTransform()->SetLocalScale({s, s, s});
    }
}

void TileView::OnBeginDrag(const engine::PointerEventData&) {
    onBeginDrag.Invoke();
}

void TileView::OnDrag(const engine::PointerEventData&) {}

void TileView::OnEndDrag(const engine::PointerEventData&) {
    onEndDrag.Invoke();
}

void TileView::OnDrop(const engine::PointerEventData& e) {
    const engine::Vector3 centre = rectTransform()->position();
    int offsetX = 0;
    int offsetY = 0;
    ReleaseSide(e.position - engine::Vector2{centre.x, centre.y}, offsetX, offsetY);
    onDrop.Invoke(offsetX, offsetY);
}
