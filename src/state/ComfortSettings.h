// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class IFlagDictionnary;
class StateManager;

// The player's comforts, each a setting of its own in the save under the
// save id ("default-save/TAP_TO_PLACE"), so that a save that never had them
// plays as the game always did:
//   SAME_TOPPING_HIGHLIGHT_OFF  flag: the same-topping highlight is off
//                               (it is on unless the player turned it off)
//   CLEAR_MARKS_ON_PLACE        flag: a placement removes that topping's
//                               marks from its row, column and box
//   TAP_TO_PLACE                flag: a tap on a tray places on the
//                               selected empty tile; the notes switch marks
//   TOPPING_DIGITS              flag: a digit on every topping and mark
//   DRAG_FEEDBACK               integer: 0 (or absent) follows the pointer,
//                               on for a finger and off for a mouse; 1 on,
//                               2 off
//   REDUCE_MOTION               integer: 0 (or absent) follows the system's
//                               preference, 1 on, 2 off
//   THEME                       integer: 0 (or absent) follows the system's
//                               colour scheme, 1 light, 2 dark
struct ComfortSettings {
    static constexpr const char* SAME_TOPPING_HIGHLIGHT_OFF = "SAME_TOPPING_HIGHLIGHT_OFF";
    static constexpr const char* CLEAR_MARKS_ON_PLACE = "CLEAR_MARKS_ON_PLACE";
    static constexpr const char* TAP_TO_PLACE = "TAP_TO_PLACE";
    static constexpr const char* TOPPING_DIGITS = "TOPPING_DIGITS";
    static constexpr const char* DRAG_FEEDBACK = "DRAG_FEEDBACK";
    static constexpr const char* REDUCE_MOTION = "REDUCE_MOTION";
    static constexpr const char* THEME = "THEME";

    enum class Feedback : int32_t { Automatic = 0, On = 1, Off = 2 };
    enum class Theme : int32_t { Automatic = 0, Light = 1, Dark = 2 };

    bool sameToppingHighlight = true;
    bool clearMarksOnPlace = false;
    bool tapToPlace = false;
    bool toppingDigits = false;
    Feedback dragFeedback = Feedback::Automatic;
    Feedback reduceMotion = Feedback::Automatic;
    Theme theme = Theme::Automatic;

    // Whether the drag feedback shows for a pointer of this kind.
    bool DragFeedbackFor(bool touch) const {
        return dragFeedback == Feedback::Automatic ? touch : dragFeedback == Feedback::On;
    }

    // Whether motion is reduced, or the theme dark, given what the system
    // prefers for the comfort left on Auto.
    bool ReduceMotion(bool systemPrefers) const {
        return reduceMotion == Feedback::Automatic ? systemPrefers : reduceMotion == Feedback::On;
    }
    bool Dark(bool systemPrefers) const {
        return theme == Theme::Automatic ? systemPrefers : theme == Theme::Dark;
    }

    static ComfortSettings Read(IFlagDictionnary& flags);
    // Moves the state's comforts revision on (see
    // StateManager::comfortsRevision).
    void Write(StateManager& flags) const;
};
