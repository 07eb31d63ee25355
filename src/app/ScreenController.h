// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "app/CustomObject.h"
#include "app/PanScreenView.h"
#include "app/Services.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "widgets/PressButton.h"

struct Background;

// Base of the screen controllers: one is current at a time, from one
// screen change to the next. A controller is made with the game's
// services; its typed Initialize(const Args&) (every controller declares
// the Args it takes) shows the controller's view and background and wires
// the view's buttons; Dispose stops what the controller started. The view
// is never destroyed by the controller: it slides out under the pan
// manager's care.
//
// A disposed controller stays in memory until its view is gone (its view
// still slides and may still call it), but it is marked disposed: handlers
// wired through OnClick or Guard do nothing from then on, and handles to
// it read as empty.
class ScreenController : public CustomObject {
  public:
    explicit ScreenController(Services& services) : _services(services) {}

    virtual void Dispose() = 0;

    // The back gesture (Escape, a phone's back): presses the view's back
    // button when it has one.
    virtual void Back();

    bool disposed() const { return retired(); }
    // The view this controller showed (empty once it is destroyed).
    PanScreenView* view() const { return _view.get(); }
    Services& services() const { return _services; }
    StateManager* state() const { return &_services.state; }

    // `handler` made safe to call at any time: it does nothing once this
    // controller is disposed or destroyed.
    std::function<void()> Guard(std::function<void()> handler) const;
    // Listens to a button's click for as long as the button lives.
    void OnClick(PressButton* button, std::function<void()> handler) const;

    // Runs `action` once, in the next frame, on the root object, unless this
    // controller has been disposed or destroyed by then.
    void NextFrame(std::function<void()> action);

  protected:
    // Makes this controller's view from `viewTemplate`, entering from
    // `direction`, and fades to `background`.
    // Null (with an error) for a template without a V.
    template <class V>
    V* ShowView(const engine::Template* viewTemplate, engine::Vector2 direction,
                const Background* background) {
        PanScreenView* shown = ShowViewOf(viewTemplate, direction, background);
        V* view = shown != nullptr ? shown->sceneObject()->GetComponent<V>() : nullptr;
        return view;
    }

  private:
    PanScreenView* ShowViewOf(const engine::Template* viewTemplate, engine::Vector2 direction,
                              const Background* background);

    friend class MainController;
    void MarkDisposed() { Retire(); }
    Services& _services;
    engine::Ref<PanScreenView> _view;
};
