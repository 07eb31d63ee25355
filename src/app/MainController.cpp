// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainController.h"

#include "app/PanScreenViewManager.h"
#include "app/Services.h"
#include "engine/core/Scene.h"
#include "platform/Log.h"

// Carries out screen changes. Transition disposes the current controller, parks it in _retired
// beside its view, then makes and starts the next one; Rebuild replays the stored make and start
// through the same path, and Update frees parked controllers once their view reference reads
// empty. Attach has to come before the first change.
MainController::~MainController() {
    if (_currentScreen) {
        _currentScreen->Dispose();
    }
}

void MainController::Transition(const void* type, const Factory& make, const Start& start) {
    if (_services == nullptr) {
        platform::Log::Error("[MainController] No screen change before start-up");
        return;
    }
    const engine::Component* root = _services->root.get();
    const engine::Scene* scene = root != nullptr ? root->scene() : nullptr;
    const int64_t frame = scene != nullptr ? scene->frameCount() : -1;
    // With 120 stored, another change in frame 120 is refused and one in frame 121 passes. Without
    // a scene the frame is -1 and this check is skipped.
    if (frame >= 0 && frame == _lastChangeFrame) {
        platform::Log::Error("[MainController] A second screen change in one frame is ignored");
        return;
    }
    _lastChangeFrame = frame;
    if (_currentScreen) {
        _currentScreen->Dispose();
        _currentScreen->MarkDisposed();
        engine::Ref<PanScreenView> view = _currentScreen->_view;
        _retired.push_back({std::move(_currentScreen), view});
    }
    _currentScreen = make(*_services);
    _currentType = type;
    _currentMake = make;
    _currentStart = start;
    ScreenController* controller = _currentScreen.get();
    PanScreenViewManager& pan = _services->screens;
    PanScreenView* before = pan.currentScreen();
    start(*controller);
    // The controller may already have been replaced by a change made from
    // inside its own Initialize (refused above, so it is still current).
    if (_currentScreen.get() == controller && pan.currentScreen() != before) {
        // An unchanged current view means start showed none; _view then stays empty, and the next
        // Update after this controller is retired frees it.
        controller->_view = pan.currentScreen();
    }
}

void MainController::Rebuild() {
    if (!_currentScreen || !_currentMake) {
        return;
    }
    // Copies: Transition replaces the members while it runs.
    const Factory make = _currentMake;
    const Start start = _currentStart;
    Transition(_currentType, make, start);
}

void MainController::Update() {
    std::erase_if(_retired, [](const Retired& r) { return !r.view; });
}
