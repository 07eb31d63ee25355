/*
 * Puts an action off by one frame. NextFrame turns its object's liveness into a question, and
 * RunNextFrame starts a routine on the root that asks it only after the wait.
 */
#include "app/CustomObject.h"

#include "app/Main.h"

namespace {

// Both functions are taken by value, so the coroutine keeps its own copies across the wait.
engine::Routine NextFrameRoutine(std::function<bool()> alive, std::function<void()> action) {
    co_await engine::WaitFrame{};
    if (alive()) {
        action();
    }
}

}  // namespace

void RunNextFrame(std::function<bool()> alive, std::function<void()> action) {
    if (Main* root = Main::main.get(); root != nullptr && root->isActiveAndEnabled()) {
        root->StartRoutine(NextFrameRoutine(std::move(alive), std::move(action)));
    }
}

StateManager* CustomObject::state() {
    return Main::state;
}

void CustomObject::NextFrame(std::function<void()> action) {
    std::weak_ptr<const ObjectLife> life = _life;
    // The predicate holds only a weak pointer, so a pending action does not keep its object alive.
    RunNextFrame(
        [life] {
            const auto l = life.lock();
            return l && !l->retired;
        },
        std::move(action));
}

StateManager* CustomComponent::state() {
    return Main::state;
}

void CustomComponent::NextFrame(std::function<void()> action) {
    engine::Ref<CustomComponent> self(this);
    RunNextFrame([self] { return static_cast<bool>(self); }, std::move(action));
}
