#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"

// Switches the screen: disposes the current controller, makes the next one
// and initialises it. Disposed controllers are kept until their view has
// slid out and been destroyed.
class MainController {
  public:
    using Factory = std::function<std::unique_ptr<ScreenController>()>;

    MainController() = default;
    ~MainController();
    MainController(const MainController&) = delete;
    MainController& operator=(const MainController&) = delete;

    template <class T>
    void TransitionTo(std::any data = {}) {
        Transition([] { return std::make_unique<T>(); }, std::move(data));
    }
    // At most one screen change starts per frame; a second one in the same
    // frame is refused with an error.
    void Transition(const Factory& make, std::any data);

    ScreenController* current() const { return _currentScreen.get(); }
    // Frees the disposed controllers whose view is gone. Main calls it
    // every frame after the pan manager's step.
    void Update();
    size_t retiredCount() const { return _retired.size(); }

  private:
    struct Retired {
        std::unique_ptr<ScreenController> controller;
        engine::Ref<PanScreenView> view;
    };

    std::unique_ptr<ScreenController> _currentScreen;
    std::vector<Retired> _retired;
    int64_t _lastChangeFrame = -1;
};
