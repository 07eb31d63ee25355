// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SaveTrouble.h"
#include "platform/Translate.h"

namespace platform {

// Holds one report of failed saving until somebody asks for it, then stays quiet. Report() keeps
// the first kind and drops later ones, and TakeUntold() hands it over and closes the door to more.
// Message() turns a kind into translated text.
void SaveTrouble::Report(Kind kind) {
    if (!_told && _untold == Kind::NONE) {
        _untold = kind;
    }
}

SaveTrouble::Kind SaveTrouble::TakeUntold() {
    const Kind kind = _untold;
    // Asking before anything was reported must not count as telling, or later trouble would be
    // lost.
    if (kind != Kind::NONE) {
        _told = true;
        _untold = Kind::NONE;
    }
    return kind;
}

std::string SaveTrouble::Message(Kind kind) {
    switch (kind) {
        case Kind::FULL:
            return Tr(
                "The disk is full, so your progress cannot be saved. Free some space: "
                "everything since is saved as soon as there is room.");
        case Kind::READ_ONLY:
            return Tr(
                "Your progress cannot be saved: its file is read-only. You can play on, "
                "but what you do now is lost when the game closes.");
        case Kind::NONE:
        case Kind::OTHER:
            break;
    }
    return Tr("Your progress cannot be saved right now. You can play on; the game keeps trying.");
}

}  // namespace platform
