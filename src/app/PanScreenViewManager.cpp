// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PanScreenViewManager.h"

#include "app/CustomObject.h"
#include "app/Motion.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawPreparer.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/Log.h"
#include "widgets/Easing.h"

namespace {

// The outgoing view is on its way out: taps on it would reach a controller
// that has been disposed.
void StopInput(engine::SceneObject* view) {
    auto* group = view->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = view->AddComponent<engine::CanvasGroup>();
    }
    group->blocksRaycasts = false;
}

// The incoming view while the change goes on: it may be dragged (a list
// caught as it slides in), but a press or a click there was meant for the
// screen that was under the finger a moment ago.
void HoldTaps(engine::SceneObject* view, bool hold) {
    auto* group = view->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        if (!hold) {
            return;
        }
        group = view->AddComponent<engine::CanvasGroup>();
    }
    group->interactable = !hold;
}

void SetAlpha(engine::SceneObject* view, float alpha) {
    auto* group = view->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        if (alpha >= 1) {
            return;
        }
        group = view->AddComponent<engine::CanvasGroup>();
    }
    group->alpha = alpha;
}

}  // namespace

PanScreenViewManager::PanScreenViewManager(engine::SceneObject* root,
                                           engine::Ref<engine::RectTransform> uiContainer)
    : _uiContainer(std::move(uiContainer)) {
    _animator = ValueAnimator::Create(root, 0);
}

PanScreenViewManager::~PanScreenViewManager() = default;

bool PanScreenViewManager::sliding() const {
    // The animator may stop before Update has tidied up; the old view and _appearing keep the
    // answer true until then.
    return static_cast<bool>(_oldScreen) || (_animator && _animator->isAnimating) || _appearing;
}

PanScreenView* PanScreenViewManager::ShowScreen(const engine::Template* viewTemplate,
                                                engine::Vector2 direction) {
    nextDirection = direction;
    // What is left to prepare the view's own first frame makes.
    _preparer.Stop();
    if (viewTemplate == nullptr) {
        platform::Log::Error("[PanScreenViewManager] No template for the screen");
        return nullptr;
    }
    bool appearing = false;
    if (_currentScreen) {
        if (_oldScreen) {
            platform::Log::Error("Shouldn't happen");
            _oldScreen->OnEnd();
            if (_oldScreen) {
                engine::SceneObject* old = _oldScreen->sceneObject();
                old->SetActive(false);  // gone from the screen now, freed at the end of the frame
                engine::Destroy(old);
            }
        }
        _oldScreen = _currentScreen;
        _oldScreenRect = _currentScreenRect;
        StopInput(_oldScreen->sceneObject());
        _animator->SetValue(0);
        _animator->ClearQueue();
        // With less motion the new view fades in where it rests instead.
        _fading = _services != nullptr && MotionReduced(*_services);
        if (_fading) {
            _animator->QueueAnimation(1, REDUCED_SLIDE_SECONDS, 0, Easing::Linear);
        } else {
            _animator->QueueAnimation(1, 0.4f, 0, Easing::Over);
        }
        _direction = nextDirection.Normalized();
        appearing = true;
    }
    _appearing = appearing;
    engine::SceneObject* object =
        engine::Instantiate(viewTemplate->root(), _uiContainer->sceneObject(), false);
    auto* view = object->GetComponent<PanScreenView>();
    if (view == nullptr) {
        platform::Log::Error("[PanScreenViewManager] The template " + object->name +
                             " has no screen view");
        engine::Destroy(object);
        return nullptr;
    }
    if (_services != nullptr) {
        BindServices(object, *_services);
    }
    // Directly in front of the view it replaces, not in front of
    // everything: a popup still open over the old screen (it may outlive
    // the screen change) stays in front of the new one.
    if (_oldScreen) {
        object->SetSiblingIndex(_oldScreen->sceneObject()->GetSiblingIndex() + 1);
    }
    _currentScreen = view;
    _currentScreenRect = object->rectTransform();
    SetCurrentPosition(appearing && !_fading ? 0 : 1);
    if (appearing && _fading) {
        SetAlpha(object, 0);
    }
    if (appearing) {
        HoldTaps(object, true);
        _settleFrames = SETTLE_FRAMES;
    }
    if (_oldScreen) {
        _oldScreen->OnEnd();
    }
    if (_currentScreen) {
        _currentScreen->OnCreate();
    }
    return _currentScreen.get();
}

void PanScreenViewManager::Prepare(const engine::Template* viewTemplate,
                                   const ViewPreparer::Fill& fill) {
    // Without a backend that makes anything ahead (the browser's decodes and
    // lays out off the game's thread), a copy of the view would be for nothing.
    if (viewTemplate != nullptr && _uiContainer && engine::DrawPreparerInstalled()) {
        _preparer.Start(*viewTemplate, *_uiContainer->sceneObject(), fill);
    }
}

// Turns a direction into a distance of one view plus a gap of 100 units: for a view of 540 by 960,
// (0, -1) becomes (0, -1060).
engine::Vector2 PanScreenViewManager::Correct(engine::Vector2 direction) const {
    const engine::Rect r = _currentScreenRect ? _currentScreenRect->rect() : engine::Rect{};
    return {direction.x * (r.width + 100), direction.y * (r.height + 100)};
}

void PanScreenViewManager::SetCurrentPosition(float val) {
    if (_currentScreenRect) {
        _currentScreenRect->SetAnchoredPosition(Correct(_direction * (1 - val)));
    }
}

void PanScreenViewManager::Update() {
    _preparer.Step();
    if (sliding()) {
        if (_settleFrames > 0) {
            _settleFrames = SETTLE_FRAMES;
        }
    } else if (_settleFrames > 0 && --_settleFrames == 0 && _currentScreen) {
        HoldTaps(_currentScreen->sceneObject(), false);
    }
    if (_animator && _animator->isAnimating && _fading) {
        if (_currentScreen) {
            SetAlpha(_currentScreen->sceneObject(), _animator->value);
        }
        return;
    }
    if (_animator && _animator->isAnimating) {
        if (_currentScreenRect) {
            SetCurrentPosition(_animator->value);
        }
        if (_oldScreenRect) {
            _oldScreenRect->SetAnchoredPosition(Correct(-_direction * _animator->value));
        }
        return;
    }
    if (_oldScreen) {
        _oldScreen->OnRemove();
        if (_oldScreen) {
            engine::Destroy(_oldScreen->sceneObject());
        }
        _oldScreen.reset();
        _oldScreenRect.reset();
    }
    if (_fading) {
        _fading = false;
        if (_currentScreen) {
            SetAlpha(_currentScreen->sceneObject(), 1);
        }
    }
    if (_appearing) {
        _appearing = false;
        if (_currentScreen) {
            _currentScreen->OnStart();
        }
    }
}
