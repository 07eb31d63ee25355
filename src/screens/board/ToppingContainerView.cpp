// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/ToppingContainerView.h"

#include <algorithm>

#include "app/Services.h"
#include "app/TemplateStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

// Fills the tray's places with clones of the store's topping picture, then only changes what they
// show. Setup comes before SetCount and visibleCount, since both walk the pictures it made and
// skip empty slots. Drags and drops leave as plain events; the tray does not say where the pointer
// was.
void ToppingContainerView::Setup(const engine::Sprite& sprite) {
    if (locations.size() != PICTURES) {
        platform::Log::Error("Incorrect number of location in topping container");
    }
    if (_created) {
        for (const auto& picture : _toppings) {
            if (picture) {
                picture->sprite = sprite;
            }
        }
        return;
    }
    // Set once for all: a place skipped below for want of a location gets no picture from later
    // calls either.
    _created = true;
    // A wrong number of locations is only logged, so the smaller bound keeps both containers in
    // range: 7 locations give 7 pictures, 11 give 9.
    const size_t places = std::min<size_t>(locations.size(), PICTURES);
    for (size_t i = 0; i < places; ++i) {
        engine::SceneObject* location = locations[i].get();
        if (location == nullptr) {
            continue;
        }
        engine::SceneObject* piece =
            engine::Instantiate(services()->store.topping->root(), location, false);
        piece->rectTransform()->SetLocalPosition({0, 0, 0});
        engine::Image* image = piece->GetComponent<engine::Image>();
        image->sprite = sprite;
        // Stored under the index of its location, which makes the order of locations the order in
        // which SetCount fills the tray.
        _toppings[i] = image;
    }
}

void ToppingContainerView::ShowCompleteIcon() {
    // Both icons share this one image, so the later of the two Show calls decides what is seen.
    icon->sprite = completeIcon;
    icon->sceneObject()->SetActive(true);
}

void ToppingContainerView::ShowDropIcon() {
    icon->sprite = dropIcon;
    icon->sceneObject()->SetActive(true);
}

void ToppingContainerView::HideIcon() {
    icon->sceneObject()->SetActive(false);
}

void ToppingContainerView::ShowOverlay() {
    overlay->sceneObject()->SetActive(true);
}

void ToppingContainerView::HideOverlay() {
    overlay->sceneObject()->SetActive(false);
}

void ToppingContainerView::SetCount(int count) {
    for (int i = 0; i < PICTURES; ++i) {
        if (engine::Image* picture = _toppings[static_cast<size_t>(i)].get()) {
            // The picture lives in its own location; hiding the picture keeps
            // the tray's layout still.
            picture->sceneObject()->SetActive(i < count);
        }
    }
}

int ToppingContainerView::visibleCount() const {
    int count = 0;
    for (const auto& picture : _toppings) {
        // Reads the same flag that SetCount writes; an empty slot counts as hidden.
        count += picture && picture->sceneObject()->activeSelf() ? 1 : 0;
    }
    return count;
}

void ToppingContainerView::OnBeginDrag(const engine::PointerEventData&) {
    onBeginDrag.Invoke();
}

void ToppingContainerView::OnDrag(const engine::PointerEventData&) {}

void ToppingContainerView::OnEndDrag(const engine::PointerEventData&) {
    onEndDrag.Invoke();
}

void ToppingContainerView::OnDrop(const engine::PointerEventData&) {
    onDrop.Invoke();
}
