/*
 * Presses the view's own back button for the back gesture and ties button handlers to the
 * controller's life.
 */
#include "app/ScreenController.h"

void ScreenController::Back() {
    if (PanScreenView* v = view(); v != nullptr && v->backButton) {
        v->backButton->Click();
    }
}

std::function<void()> ScreenController::Guard(std::function<void()> handler) const {
    // Captures a handle, not `this`, which could dangle when the handler runs.
    Handle<const ScreenController> self = HandleTo(this);
    return [self, handler = std::move(handler)] {
        if (self) {
            handler();
        }
    };
}

void ScreenController::OnClick(PressButton* button, std::function<void()> handler) const {
    if (button != nullptr) {
        button->onClick.AddListener(button, Guard(std::move(handler)));
    }
}
