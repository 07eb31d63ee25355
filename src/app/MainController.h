// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"

struct Services;

// Switches the screen: disposes the current controller, makes the next one
// with the game's services and initialises it with its arguments. Disposed
// controllers are kept until their view has slid out and been destroyed.
class MainController {
  public:
    // Makes the next controller; initialises it once it is current.
    using Factory = std::function<std::unique_ptr<ScreenController>(Services&)>;
    using Start = std::function<void(ScreenController&)>;

    MainController() = default;
    ~MainController();
    MainController(const MainController&) = delete;
    MainController& operator=(const MainController&) = delete;

    // The services every controller is made with; set once they are all up.
    void Attach(Services& services) { _services = &services; }

    template <class T>
    void TransitionTo(typename T::Args args = {}) {
        Transition(
            &TypeTag<T>, [](Services& s) { return std::make_unique<T>(s); },
            [args = std::move(args)](ScreenController& c) { static_cast<T&>(c).Initialize(args); });
    }
    // At most one screen change starts per frame; a second one in the same
    // frame is refused with an error. Nothing happens before Attach. `type`
    // tells which controller `make` makes, for Current.
    void Transition(const void* type, const Factory& make, const Start& start);

    // Makes the current screen again, as its last change made it, from
    // templates made anew (a change of theme).
    void Rebuild();

    ScreenController* current() const { return _currentScreen.get(); }
    // The current controller when it is a T (the one TransitionTo<T> made).
    template <class T>
    T* Current() const {
        return _currentType == &TypeTag<T> ? static_cast<T*>(_currentScreen.get()) : nullptr;
    }
    // Frees the disposed controllers whose view is gone. Main calls it
    // every frame after the pan manager's step.
    void Update();
    size_t retiredCount() const { return _retired.size(); }

  private:
    struct Retired {
        std::unique_ptr<ScreenController> controller;
        engine::Ref<PanScreenView> view;
    };
    template <class T>
    static constexpr char TypeTag = 0;

    Services* _services = nullptr;
    std::unique_ptr<ScreenController> _currentScreen;
    const void* _currentType = nullptr;
    Factory _currentMake;
    Start _currentStart;
    std::vector<Retired> _retired;
    int64_t _lastChangeFrame = -1;
};
