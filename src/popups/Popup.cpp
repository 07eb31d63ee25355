/*
 * Runs a popup from creation to destruction. Show makes the overlay and the popup, whose Setup
 * starts the rise and calls Initialize; from then on Update moves it each frame. Hide sets _dead,
 * which both sides watch: ShowRoutine then hides the overlay, while Update destroys the popup once
 * its slide has ended.
 */
#include "popups/Popup.h"

#include "app/Main.h"
#include "engine/core/SceneObject.h"
#include "platform/Log.h"
#include "popups/PopupOverlay.h"
#include "widgets/Easing.h"

void Popup::Show(const engine::Template* popupTemplate, std::any data) {
    Main* root = Main::main.get();
    if (root == nullptr || popupTemplate == nullptr) {
        platform::Log::Error("[Popup] Cannot show a popup without the game or its template");
        return;
    }
    // The routine's first pass, done here so that both are made in the
    // calling frame.
    engine::Ref<PopupOverlay> overlay = PopupOverlay::Show();
    // Made after the overlay, which moves itself to the last sibling when created and would
    // otherwise end up in front of the popup.
    engine::Ref<Popup> popup = ShowPopup(popupTemplate, std::move(data));
    // Empty when the template has no Popup; already dead when Initialize called Hide().
    if (!popup || popup->Dead()) {
        if (overlay) {
            overlay->Hide();
        }
        return;
    }
    root->StartRoutine(ShowRoutine(popup, overlay));
}

engine::Routine Popup::ShowRoutine(engine::Ref<Popup> popup, engine::Ref<PopupOverlay> overlay) {
    while (popup && !popup->Dead()) {
        co_await engine::WaitFrame{};
    }
    if (overlay) {
        overlay->Hide();
    }
}

Popup* Popup::ShowPopup(const engine::Template* popupTemplate, std::any data) {
    engine::SceneObject* object =
        engine::Instantiate(popupTemplate->root(), Main::main->uiContainer->sceneObject(), false);
    auto* popup = object->GetComponent<Popup>();
    if (popup == nullptr) {
        platform::Log::Error("[Popup] The template " + object->name + " has no Popup");
        engine::Destroy(object);
        return nullptr;
    }
    popup->Setup(std::move(data));
    return popup;
}

void Popup::Setup(std::any data) {
    _rect = rectTransform();
    _appearanceAnimator = ValueAnimator::Create(sceneObject(), 0);
    _appearanceAnimator->QueueAnimation(1, 0.5f, 0, Easing::Over);
    // Moves it below the screen now, so that it does not appear at its final place before the
    // first Update.
    SetPosition(0);
    // Comes last so that a Hide() inside Initialize finds an animator to slide out with.
    Initialize(std::move(data));
}

void Popup::SetPosition(float val) {
    // A whole screen height, in the container's units, so that the rise
    // looks the same on every display.
    float height = 0;
    if (Main* root = Main::main.get(); root != nullptr && root->uiContainer) {
        height = root->uiContainer->rect().height;
    }
    if (_rect) {
        // With a height of 1000, val 0 gives y = -1000, 0.5 gives -500 and 1 gives 0; an overshoot
        // past 1 lifts it above its place.
        _rect->SetAnchoredPosition({0, (val - 1) * height});
    }
}

void Popup::Hide() {
    if (_appearanceAnimator) {
        // Drops a rise still under way, which would otherwise run before the slide out.
        _appearanceAnimator->ClearQueue();
        _appearanceAnimator->QueueAnimation(0, 0.5f, 0);
    }
    _dead = true;
}

void Popup::Update() {
    if (_appearanceAnimator && _appearanceAnimator->isAnimating) {
        SetPosition(_appearanceAnimator->value);
    } else if (_dead) {
        // Reached only with the animator idle, so the slide out plays to its end first. UpdateView
        // still runs in this frame.
        engine::Destroy(sceneObject());
    }
    UpdateView();
}

void Popup::OnBack() {
    // Stricter than OnClick, which tests only for a dead popup and so lets a click through during
    // the rise.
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
        if (self && !self->Dead()) {
            handler();
        }
    });
}
