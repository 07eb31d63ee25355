// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace engine {

// The keys game code reacts to. The backend maps its own key codes onto
// these; keys it has no name for here are not passed on.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    Enter,
    Escape,
    Space,
    Backspace,
    Delete,
    Tab,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

struct KeyEventData {
    Key key = Key::Escape;
    bool repeat = false;  // sent again while the key is held
    bool shift = false;
    // Control, or Command on a Mac: the modifier of shortcuts.
    bool ctrl = false;

    // A handler that acted on the key says so, and the keyboard focus (Tab,
    // the arrows, Return and Space over the buttons; see KeyboardFocus)
    // leaves it be. Mutable: the handlers see the event as const, and this
    // is the one answer they give back.
    void Use() const { used = true; }
    bool isUsed() const { return used; }

  private:
    mutable bool used = false;
};

// Components that want key presses implement this. A key press (see
// Scene::KeyDown) goes to every active and enabled handler in tree order,
// then, unless one used it, to the keyboard focus. A handler decides for
// itself whether the key is its business (a list under an open popup
// should let it be).
class IKeyDownHandler {
  public:
    virtual ~IKeyDownHandler() = default;
    virtual void OnKeyDown(const KeyEventData& e) = 0;
};

}  // namespace engine
