// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/Popup.h"

#include "app/Services.h"
#include "engine/core/SceneObject.h"
#include "platform/Log.h"
#include "popups/PopupOverlay.h"
#include "widgets/Easing.h"

// Opens modal dialogs and carries them through their life. OpenWith makes the overlay and then the
// popup, Setup queues the rise, and Update turns the animator's value into a position. Hide queues
// the slide down and sets _dead, which drives the rest: click handlers stop, ShowRoutine hides the
// overlay, and Update destroys the object once the animation is over.
void Popup::OpenWith(Services& services, const engine::Template* popupTemplate,
                     const std::function<Popup*(engine::SceneObject*)>& find,
                     const std::function<void(Popup&)>& initialize) {
    engine::Component* root = services.root.get();
    if (root == nullptr || !services.uiContainer || popupTemplate == nullptr) {
        platform::Log::Error("[Popup] Cannot show a popup without the game or its template");
        return;
    }
    // The routine's first pass, done here so that both are made in the
    // calling frame.
    engine::Ref<PopupOverlay> overlay = PopupOverlay::Show(services);
    engine::Ref<Popup> popup;
    engine::SceneObject* object =
        engine::Instantiate(popupTemplate->root(), services.uiContainer->sceneObject(), false);
    if (Popup* found = find(object); found == nullptr) {
        platform::Log::Error("[Popup] The template " + object->name + " has no popup of that kind");
        engine::Destroy(object);
    } else {
        // Services must be bound before Setup, whose SetPosition call reads the container's height
        // through them; without it the height would be 0 and the popup would start in place.
        BindServices(object, services);
        found->Setup();
        popup = found;
        initialize(*found);
    }
    // Initialize may already have hidden the popup, as PopupOf does for arguments without a
    // default. No routine runs then, so the overlay is hidden here, as it is when the template did
    // not fit.
    if (!popup || popup->Dead()) {
        if (overlay) {
            overlay->Hide();
        }
        return;
    }
    root->StartRoutine(ShowRoutine(popup, overlay));
}

bool Popup::AnyShown(const Services& services) {
    const engine::RectTransform* container = services.uiContainer.get();
    if (container == nullptr) {
        return false;
    }
    const engine::SceneObject* o = container->sceneObject();
    for (size_t i = 0; i < o->childCount(); ++i) {
        const engine::SceneObject* child = o->GetChild(i);
        if (!child->activeSelf() || child->isDestroying()) {
            continue;
        }
        // A popup that is sliding out no longer counts, so the screen below gets its keys back
        // before the slide ends.
        if (const Popup* popup = child->GetComponent<Popup>(); popup != nullptr && !popup->Dead()) {
            return true;
        }
    }
    return false;
}

engine::Routine Popup::ShowRoutine(engine::Ref<Popup> popup, engine::Ref<PopupOverlay> overlay) {
    // The loop also ends when the popup is destroyed without Hide, so the overlay is not left
    // behind.
    while (popup && !popup->Dead()) {
        co_await engine::WaitFrame{};
    }
    if (overlay) {
        overlay->Hide();
    }
}

void Popup::Setup() {
    _rect = rectTransform();
    _appearanceAnimator = ValueAnimator::Create(sceneObject(), 0);
    _appearanceAnimator->QueueAnimation(1, 0.5f, 0, Easing::Over);
    SetPosition(0);
}

void Popup::SetPosition(float val) {
    // A whole screen height, in the container's units, so that the rise
    // looks the same on every display.
    float height = 0;
    if (const Services* s = services(); s != nullptr && s->uiContainer) {
        height = s->uiContainer->rect().height;
    }
    if (_rect) {
        // With a height of 800, val 0 gives -800, 0.5 gives -400 and 1 gives 0; an overshoot to
        // 1.1 lifts it to 80 above its place.
        _rect->SetAnchoredPosition({0, (val - 1) * height});
    }
}

void Popup::ShowAtOnce() {
    if (_appearanceAnimator) {
        _appearanceAnimator->ClearQueue();
        _appearanceAnimator->SetValue(1);
    }
    // Update moves the popup only while the animator is animating, so the final position is set
    // here directly.
    SetPosition(1);
}

void Popup::Hide() {
    if (_appearanceAnimator) {
        // Whatever is left of the rise is dropped first, so that it does not play before the slide
        // down.
        _appearanceAnimator->ClearQueue();
        _appearanceAnimator->QueueAnimation(0, 0.5f, 0);
    }
    _dead = true;
}

void Popup::Update() {
    if (_appearanceAnimator && _appearanceAnimator->isAnimating) {
        SetPosition(_appearanceAnimator->value);
    } else if (_dead) {
        engine::Destroy(sceneObject());
    }
    UpdateView();
}

void Popup::OnBack() {
    if (moving() || _dead) {
        return;
    }
    if (backButton) {
        backButton->Click();
    }
}

void Popup::OnClick(PressButton* button, std::function<void()> handler) {
    if (button == nullptr) {
        return;
    }
    engine::Ref<Popup> self(this);
    button->onClick.AddListener(this, [self, handler = std::move(handler)] {
        // A second click during the slide down finds the popup dead and is dropped, so a handler
        // that calls Hide does not run twice.
        if (self && !self->Dead()) {
            handler();
        }
    });
}
