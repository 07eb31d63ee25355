// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BackgroundManager.h"

#include "app/TemplateStore.h"
#include "engine/core/SceneObject.h"
#include "platform/Log.h"

BackgroundManager::BackgroundManager(engine::SceneObject* root,
                                     engine::Ref<engine::RectTransform> canvas,
                                     const TemplateStore& store, std::function<bool()> largeDisplay)
    : _canvas(std::move(canvas)), _store(store), _largeDisplay(std::move(largeDisplay)) {
    _animator = ValueAnimator::Create(root, 0);
}

BackgroundManager::~BackgroundManager() = default;

// A call during a fade cuts it short. With A fading out under B, showing C destroys A, makes B the
// opaque base and fades C in over B, so at most two backgrounds are tracked.
void BackgroundManager::ShowScreen(const Background* background) {
    const TemplateStore* templates = &_store;
    if (templates->background == nullptr) {
        platform::Log::Error("[BackgroundManager] No background template");
        return;
    }
    bool fading = false;
    // Without a current background there is nothing to fade over, so the block is skipped and the
    // new view starts at full opacity.
    if (_currentBackground) {
        if (_oldBackground) {
            platform::Log::Error("Shouldn't happen");
            engine::SceneObject* old = _oldBackground->sceneObject();
            old->SetActive(false);
            engine::Destroy(old);
            _oldBackground.reset();
            _oldScreenRect.reset();
        }
        _oldBackground = _currentBackground;
        _oldScreenRect = _currentScreenRect;
        // If its own fade was cut short, say at 0.4, this view jumps to full opacity, because it
        // now has to cover what lies behind it.
        if (_oldBackground->group) {
            _oldBackground->group->alpha = 1;
        }
        if (_oldBackground->fill) {
            _oldBackground->fill->SetEnabled(true);  // cut short: now the opaque base
        }
        // Rewinds to 0 and drops what is left of an interrupted fade before queueing the new one.
        _animator->SetValue(0);
        _animator->ClearQueue();
        _animator->QueueAnimation(1, 0.7f, 0);
        fading = true;
    }
    engine::SceneObject* canvas = _canvas->sceneObject();
    engine::SceneObject* object = engine::Instantiate(templates->background->root(), canvas, false);
    // Index 1 rather than 0, so that the new view is not placed beneath the one it fades in over.
    if (_oldBackground) {
        object->SetSiblingIndex(1);
    } else {
        object->SetAsFirstSibling();
    }
    auto* view = object->GetComponent<BackgroundView>();
    if (view != nullptr && background != nullptr) {
        // Decided once per call: a later change of display size shows only with the next
        // ShowScreen. An unset callback counts as a small display.
        const bool large = _largeDisplay && _largeDisplay();
        const engine::Sprite& sprite = large ? background->large : background->small;
        if (view->largeImage) {
            view->largeImage->sprite = sprite;
            view->largeImage->sceneObject()->SetActive(large);
        }
        if (view->smallImage) {
            view->smallImage->sprite = sprite;
            view->smallImage->sceneObject()->SetActive(!large);
        }
    }
    if (view != nullptr && view->fill && fading) {
        // The old background lies opaque underneath: fading the colour in
        // as well would let it show through the picture, and it costs the
        // software renderer a whole blended screen each frame.
        view->fill->SetEnabled(false);
    }
    _currentScreenRect = object->rectTransform();
    _currentBackground = view;
    // Set here and not left to Update, so that a fading view is not seen at its template's opacity
    // first.
    SetCurrentPosition(fading ? 0 : 1);
}

void BackgroundManager::SetCurrentPosition(float val) {
    if (_currentBackground && _currentBackground->group) {
        _currentBackground->group->alpha = val;
    }
}

// Copies the animator's value to the new view while the fade runs. The first call after it ends
// removes the old view. Clearing _oldScreenRect makes that clean-up run once per fade and lets
// fading() turn false.
void BackgroundManager::Update() {
    if (_animator && _animator->isAnimating) {
        if (_currentScreenRect) {
            SetCurrentPosition(_animator->value);
        }
    } else if (_oldScreenRect) {
        if (_oldBackground) {
            engine::Destroy(_oldBackground->sceneObject());
        }
        // ShowScreen turned the fill off for the fade. With the old view gone, nothing opaque lies
        // underneath any more.
        if (_currentBackground && _currentBackground->fill) {
            _currentBackground->fill->SetEnabled(true);
        }
        _oldBackground.reset();
        _oldScreenRect.reset();
    }
}
