// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/input/PointerEvents.h"

#include "engine/core/Scene.h"

namespace engine {

namespace {
// Answers pointer queries from the current scene, or with a default position and "not pressed"
// when there is none; the touch flag is kept here instead, so it outlasts a change of scene.
bool g_pointerIsTouch = false;
}  // namespace

Vector2 Input::pointerPosition() {
    const Scene* s = Scene::Current();
    return s ? s->pointerPosition() : Vector2{};
}

bool Input::pointerPressed() {
    const Scene* s = Scene::Current();
    return s && s->pointerPressed();
}

bool Input::pointerIsTouch() {
    return g_pointerIsTouch;
}

void Input::SetPointerIsTouch(bool touch) {
    g_pointerIsTouch = touch;
}

}  // namespace engine
