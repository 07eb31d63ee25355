// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/ComfortsPopup.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "app/TemplateStore.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerEvents.h"
#include "platform/SystemAppearance.h"
#include "platform/Translate.h"
#include "popups/SettingPopup.h"
#include "state/StateManager.h"

// Shows the saved comforts and writes each change back. A click reaches Flip, which reads the
// settings afresh, changes one, writes them and calls Show to redraw from the state; a change of
// theme may also rebuild the page through Restyle. The page keeps no copy of the settings. An
// index into the buttons or knobs is cast straight to Switch, so both arrays must follow the
// enum's order.
void ComfortsPopup::Initialize() {
    OnClick(backButton.get(), [this] { Hide(); });
    for (size_t i = 0; i < switches.size(); ++i) {
        OnClick(switches[i].get(), [this, i] { Flip(static_cast<Switch>(i)); });
    }
    Show();
}

void ComfortsPopup::UpdateView() {}

// Answers what is in force, not what is stored: drag feedback, motion and theme are worked out
// from the pointer or the system's wishes as well.
bool ComfortsPopup::IsOn(Switch which) const {
    const ComfortSettings s = ComfortSettings::Read(*state());
    switch (which) {
        case SAME_TOPPING:
            return s.sameToppingHighlight;
        case CLEAR_MARKS:
            return s.clearMarksOnPlace;
        case TAP_TO_PLACE:
            return s.tapToPlace;
        case DIGITS:
            return s.toppingDigits;
        case DRAG_FEEDBACK:
            // Until the player chooses, it follows the pointer in use.
            return s.DragFeedbackFor(engine::Input::pointerIsTouch());
        case REDUCE_MOTION:
            return s.ReduceMotion(services()->appearance.PrefersReducedMotion());
        case THEME:
            return s.Dark(services()->appearance.PrefersDark());
        case SWITCHES:
            break;
    }
    return false;
}

void ComfortsPopup::Flip(Switch which) {
    ComfortSettings s = ComfortSettings::Read(*state());
    // The opposite of what the player sees, so the first flip of an undecided comfort has a
    // visible effect: motion reduced by the system's wish is stored as Off. From here such a
    // comfort does not return to undecided.
    const bool on = !IsOn(which);
    switch (which) {
        case SAME_TOPPING:
            s.sameToppingHighlight = on;
            break;
        case CLEAR_MARKS:
            s.clearMarksOnPlace = on;
            break;
        case TAP_TO_PLACE:
            s.tapToPlace = on;
            break;
        case DIGITS:
            s.toppingDigits = on;
            break;
        case DRAG_FEEDBACK:
            s.dragFeedback = on ? ComfortSettings::Feedback::On : ComfortSettings::Feedback::Off;
            break;
        case REDUCE_MOTION:
            s.reduceMotion = on ? ComfortSettings::Feedback::On : ComfortSettings::Feedback::Off;
            break;
        case THEME:
            // Steps from Auto to Light to Dark and back to Auto by the stored choice; `on` plays
            // no part.
            s.theme = s.theme == ComfortSettings::Theme::Automatic ? ComfortSettings::Theme::Light
                      : s.theme == ComfortSettings::Theme::Light
                          ? ComfortSettings::Theme::Dark
                          : ComfortSettings::Theme::Automatic;
            break;
        case SWITCHES:
            return;
    }
    // Written before Show, which reads the state again and would otherwise draw the old values.
    s.Write(*state());
    Show();
    // The page is rebuilt only when the restyle route is set and answers true.
    if (which == THEME && services()->routes.restyle && services()->routes.restyle()) {
        Restyle();
    }
}

void ComfortsPopup::Restyle() {
    Services& s = *services();
    engine::SceneObject* container = s.uiContainer->sceneObject();
    for (size_t i = 0; i < container->childCount(); ++i) {
        engine::SceneObject* child = container->GetChild(i);
        // A settings popup already dead or being destroyed is passed over, so that it is not
        // brought back.
        if (auto* settings = child->GetComponent<SettingPopup>();
            settings != nullptr && !settings->Dead() && !child->isDestroying()) {
            engine::Destroy(child);
            if (Popup* again = Popup::Show(s, s.store.settingPopup.get())) {
                again->ShowAtOnce();
            }
            // The container's children have just changed, so the walk must not go on.
            break;
        }
    }
    // The settings were remade first and this page follows, as it is opened over them. From here
    // on only `s` is used, nothing of this object.
    engine::Destroy(sceneObject());
    if (Popup* again = Popup::Show(s, s.store.comfortsPopup.get())) {
        again->ShowAtOnce();
    }
}

void ComfortsPopup::Show() {
    if (engine::Text* value = themeValue.get()) {
        const ComfortSettings::Theme theme = ComfortSettings::Read(*state()).theme;
        value->text = theme == ComfortSettings::Theme::Light  ? platform::Tr("Light")
                      : theme == ComfortSettings::Theme::Dark ? platform::Tr("Dark")
                                                              : platform::Tr("Auto");
    }
    for (size_t i = 0; i < knobs.size(); ++i) {
        // A switch without a knob picture is skipped.
        if (engine::Image* knob = knobs[i].get()) {
            knob->sprite = {IsOn(static_cast<Switch>(i)) ? "sprites/switch_on"
                                                         : "sprites/switch_off"};
        }
    }
}
