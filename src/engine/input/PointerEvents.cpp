#include "engine/input/PointerEvents.h"

#include "engine/core/Scene.h"

namespace engine {

Vector2 Input::pointerPosition() {
    const Scene* s = Scene::Current();
    return s ? s->pointerPosition() : Vector2{};
}

bool Input::pointerPressed() {
    const Scene* s = Scene::Current();
    return s && s->pointerPressed();
}

}  // namespace engine
