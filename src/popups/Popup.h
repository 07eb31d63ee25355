// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <type_traits>

#include "app/BackTarget.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "widgets/PressButton.h"
#include "widgets/ValueAnimator.h"

class PopupOverlay;
struct Services;
template <class Args>
class PopupOf;

// Base of every modal dialog: made from a template, it rises from below the
// screen over its own dimming overlay (0.5 s, a slight overshoot), stays
// until one of its buttons hides it, then slides down while the overlay
// fades, and destroys itself.
//
// A concrete popup implements Initialize (wire the buttons, fill the texts)
// and UpdateView (every frame; usually empty); one that takes arguments
// derives from PopupOf<Args> and gets them in Initialize(const Args&).
// Buttons wired with OnClick do nothing once the popup is hiding.
class Popup : public BackTarget {
  public:
    // The one way to open a popup: the overlay and the popup are made now,
    // in front of everything under the UI container of the game whose
    // `services` are given (the popup is bound to them), and the show
    // routine on the root object fades the overlay out once the popup
    // hides. Null when nothing could be shown.
    static Popup* Show(Services& services, const engine::Template* popupTemplate) {
        return Open<Popup>(services, popupTemplate, [](Popup& p) { p.Initialize(); });
    }
    // The same for a popup that takes `args`: the template's popup must be a
    // PopupOf<Args>.
    template <class Args>
    static PopupOf<Args>* Show(Services& services, const engine::Template* popupTemplate,
                               Args args) {
        return Open<PopupOf<Args>>(services, popupTemplate, [&args](PopupOf<Args>& p) {
            p.Initialize(static_cast<const Args&>(args));
        });
    }

    // Whether a popup stands (or rises) over the game's screens: the screen
    // under it then lets keys and pastes be.
    static bool AnyShown(const Services& services);

    // 1: where the template placed it; 0: a whole screen height lower.
    void SetPosition(float val);
    // Slides out from wherever it is and marks the popup dead.
    void Hide();
    // Stands in place at once, without the rise: a popup made again where
    // one just was.
    void ShowAtOnce();
    bool Dead() const { return _dead; }

    // Opened without arguments.
    virtual void Initialize() = 0;
    virtual void UpdateView() = 0;

    // The close or cancel button that the back gesture presses; empty for a
    // popup that must be answered.
    engine::Ref<PressButton> backButton;

    // Rising or sliding out.
    bool moving() const { return _appearanceAnimator && _appearanceAnimator->isAnimating; }
    bool closing() const override { return _dead; }
    void OnBack() override;

  protected:
    // Listens to a button for as long as this popup lives; the handler is
    // skipped once the popup is hiding.
    void OnClick(PressButton* button, std::function<void()> handler);
    void Update() override;

  private:
    template <class P>
    static P* Open(Services& services, const engine::Template* popupTemplate,
                   const std::function<void(P&)>& initialize) {
        P* shown = nullptr;
        OpenWith(
            services, popupTemplate,
            [](engine::SceneObject* object) -> Popup* { return object->GetComponent<P>(); },
            [&](Popup& p) {
                shown = static_cast<P*>(&p);
                initialize(*shown);
            });
        return shown;
    }
    static void OpenWith(Services& services, const engine::Template* popupTemplate,
                         const std::function<Popup*(engine::SceneObject*)>& find,
                         const std::function<void(Popup&)>& initialize);
    static engine::Routine ShowRoutine(engine::Ref<Popup> popup, engine::Ref<PopupOverlay> overlay);
    void Setup();

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<ValueAnimator> _appearanceAnimator;
    bool _dead = false;
};

// A popup that takes arguments when it opens.
template <class Args>
class PopupOf : public Popup {
  public:
    using Popup::Initialize;
    virtual void Initialize(const Args& args) = 0;
    // Opened without arguments (its template stands in for another popup's):
    // the default arguments, when there are any; else it closes at once.
    void Initialize() override {
        if constexpr (std::is_default_constructible_v<Args>) {
            Initialize(Args{});
        } else {
            Hide();
        }
    }
};
