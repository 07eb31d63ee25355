#pragma once

#include <any>
#include <functional>

#include "app/CustomObject.h"
#include "app/PanScreenView.h"
#include "engine/core/Ref.h"
#include "widgets/PressButton.h"

// Base of the screen controllers: one is current at a time, from one
// screen change to the next. Initialize shows the controller's view and
// background and wires the view's buttons; Dispose stops what the
// controller started. The view is never destroyed by the controller: it
// slides out under the pan manager's care.
//
// A disposed controller stays in memory until its view is gone (its view
// still slides and may still call it), but it is marked disposed: handlers
// wired through OnClick or Guard do nothing from then on, and handles to
// it read as empty.
class ScreenController : public CustomObject {
  public:
    virtual void Initialize(std::any data) = 0;
    virtual void Dispose() = 0;

    // The back gesture (Escape, a phone's back): presses the view's back
    // button when it has one.
    virtual void Back();

    bool disposed() const { return retired(); }
    // The view this controller showed (empty once it is destroyed).
    PanScreenView* view() const { return _view.get(); }

    // `handler` made safe to call at any time: it does nothing once this
    // controller is disposed or destroyed.
    std::function<void()> Guard(std::function<void()> handler) const;
    // Listens to a button's click for as long as the button lives.
    void OnClick(PressButton* button, std::function<void()> handler) const;

  private:
    friend class MainController;
    void MarkDisposed() { Retire(); }
    engine::Ref<PanScreenView> _view;
};
