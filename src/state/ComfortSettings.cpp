// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/ComfortSettings.h"

#include "save/IFlagDictionnary.h"
#include "state/StateManager.h"

// Maps the comfort settings to stored flags and integers and back. Read inverts the highlight
// flag, which is stored as "off", and takes an integer other than 1 or 2 as Automatic. Write calls
// Read on the store first and compares field by field, so a missing setting and one at its default
// count as equal.
ComfortSettings ComfortSettings::Read(IFlagDictionnary& flags) {
    ComfortSettings s;
    s.sameToppingHighlight = !flags.HasFlag(SAME_TOPPING_HIGHLIGHT_OFF);
    s.clearMarksOnPlace = flags.HasFlag(CLEAR_MARKS_ON_PLACE);
    s.tapToPlace = flags.HasFlag(TAP_TO_PLACE);
    s.toppingDigits = flags.HasFlag(TOPPING_DIGITS);
    const int32_t feedback = flags.GetInt(DRAG_FEEDBACK);
    s.dragFeedback = feedback == 1   ? Feedback::On
                     : feedback == 2 ? Feedback::Off
                                     : Feedback::Automatic;
    const int32_t motion = flags.GetInt(REDUCE_MOTION);
    s.reduceMotion = motion == 1 ? Feedback::On : motion == 2 ? Feedback::Off : Feedback::Automatic;
    const int32_t theme = flags.GetInt(THEME);
    s.theme = theme == 1 ? Theme::Light : theme == 2 ? Theme::Dark : Theme::Automatic;
    return s;
}

// The revision moves on with each call, even when no field differs from the store.
void ComfortSettings::Write(StateManager& flags) const {
    // Only what differs from what is stored is written: a store that never
    // had a setting keeps not having it while it stays at its default.
    ++flags.comfortsRevision;
    const ComfortSettings stored = Read(flags);
    if (stored.sameToppingHighlight != sameToppingHighlight) {
        // Negated to match Read: turning the highlight off sets the flag, turning it on clears it.
        flags.SetFlag(SAME_TOPPING_HIGHLIGHT_OFF, !sameToppingHighlight);
    }
    if (stored.clearMarksOnPlace != clearMarksOnPlace) {
        flags.SetFlag(CLEAR_MARKS_ON_PLACE, clearMarksOnPlace);
    }
    if (stored.tapToPlace != tapToPlace) {
        flags.SetFlag(TAP_TO_PLACE, tapToPlace);
    }
    if (stored.toppingDigits != toppingDigits) {
        flags.SetFlag(TOPPING_DIGITS, toppingDigits);
    }
    if (stored.dragFeedback != dragFeedback) {
        // The enum values are the integers Read tests for; going back to Automatic writes 0.
        flags.SetInt(DRAG_FEEDBACK, static_cast<int32_t>(dragFeedback));
    }
    if (stored.reduceMotion != reduceMotion) {
        flags.SetInt(REDUCE_MOTION, static_cast<int32_t>(reduceMotion));
    }
    if (stored.theme != theme) {
        flags.SetInt(THEME, static_cast<int32_t>(theme));
    }
}
