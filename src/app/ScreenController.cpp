// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ScreenController.h"

#include "app/BackgroundManager.h"
#include "app/PanScreenViewManager.h"

// Ties a controller's callbacks to its lifetime and shows its view. OnClick sends handlers through
// Guard, which tests a handle to the controller at each call, and NextFrame hands a liveness check
// along with its action. Back presses the button itself, so it runs the same listeners as a click.
void ScreenController::Back() {
    if (PanScreenView* v = view(); v != nullptr && v->backButton) {
        v->backButton->Click();
    }
}

std::function<void()> ScreenController::Guard(std::function<void()> handler) const {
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

void ScreenController::NextFrame(std::function<void()> action) {
    RunNextFrame(_services.RoutineHost(), Alive(), std::move(action));
}

PanScreenView* ScreenController::ShowViewOf(const engine::Template* viewTemplate,
                                            engine::Vector2 direction,
                                            const Background* background) {
    PanScreenView* view = _services.screens.ShowScreen(viewTemplate, direction);
    // The background changes even when no view could be made and null is returned.
    _services.backgrounds.ShowScreen(background);
    return view;
}
