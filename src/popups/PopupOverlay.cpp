// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/PopupOverlay.h"

#include "app/Services.h"
#include "app/TemplateStore.h"
#include "engine/core/SceneObject.h"
#include "platform/Log.h"

// Makes a layer whose opacity follows an animator and whose image takes touches while it is shown.
// Show builds it transparent and starts the fade through ShowOverlay; HideOverlay turns both back
// and sets _dead, after which Update destroys the object as soon as nothing is animating.
PopupOverlay* PopupOverlay::Show(const Services& services) {
    const TemplateStore& templates = services.store;
    if (templates.popupOverlay == nullptr || !services.uiContainer) {
        platform::Log::Error("[PopupOverlay] No overlay template");
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(templates.popupOverlay->root(),
                                                      services.uiContainer->sceneObject(), false);
    auto* overlay = object->GetComponent<PopupOverlay>();
    if (overlay == nullptr) {
        platform::Log::Error("[PopupOverlay] The overlay template has no PopupOverlay");
        engine::Destroy(object);
        return nullptr;
    }
    overlay->_animator = ValueAnimator::Create(object, 0);
    // Update writes alpha only while animating, so the template's own value is cleared here to
    // avoid a flash before the fade.
    if (overlay->canvasGroup) {
        overlay->canvasGroup->alpha = 0;
    }
    if (overlay->image) {
        overlay->image->raycastTarget = false;
    }
    overlay->ShowOverlay();
    return overlay;
}

void PopupOverlay::ShowOverlay() {
    sceneObject()->SetAsLastSibling();
    _animator->ClearQueue();
    _animator->QueueAnimation(1, 0.2f, 0);
    if (image) {
        image->raycastTarget = true;
    }
}

void PopupOverlay::HideOverlay() {
    if (_animator) {
        _animator->ClearQueue();
        _animator->QueueAnimation(0, 0.2f, 0);
    }
    _dead = true;
    if (image) {
        image->raycastTarget = false;
    }
}

void PopupOverlay::Update() {
    if (_animator && _animator->isAnimating) {
        if (canvasGroup) {
            // The animator runs from 0 to 1: halfway the alpha is 0.3, at the end 0.6.
            canvasGroup->alpha = _animator->value * 0.6f;
        }
    } else if (_dead) {
        engine::Destroy(sceneObject());
    }
}
