// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/Time.h"

#include "engine/core/Scene.h"

namespace engine {

// Forwards each call to whichever scene is current at that moment and keeps no state of its own.
// Without a scene, reads give 0 and writes are dropped.
float Time::time() {
    const Scene* s = Scene::Current();
    // The result is a float of about seven digits, so it gets coarser as a scene runs on; sum
    // deltaTime() for short spans instead of subtracting late times.
    return s ? static_cast<float>(s->time()) : 0.0f;
}

float Time::deltaTime() {
    const Scene* s = Scene::Current();
    return s ? s->deltaTime() : 0.0f;
}

float Time::fixedDeltaTime() {
    const Scene* s = Scene::Current();
    return s ? s->fixedDeltaTime() : 0.0f;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (Scene* s = Scene::Current()) {
        s->SetFixedDeltaTime(seconds);
    }
}

int64_t Time::frameCount() {
    const Scene* s = Scene::Current();
    return s ? s->frameCount() : 0;
}

int Time::targetFrameRate() {
    const Scene* s = Scene::Current();
    return s ? s->targetFrameRate() : 0;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    // A value set before a scene exists is not remembered for the next one.
    if (Scene* s = Scene::Current()) {
        s->SetTargetFrameRate(framesPerSecond);
    }
}

int Screen::width() {
    const Scene* s = Scene::Current();
    return s ? s->screenWidth() : 0;
}

int Screen::height() {
    const Scene* s = Scene::Current();
    return s ? s->screenHeight() : 0;
}

}  // namespace engine
