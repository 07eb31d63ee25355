// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace engine {

// Base of everything that lives in a scene (scene objects and components).
// Each object owns a small identity token; safe handles (Ref) point at the
// token, never at the object, and the token is cleared when the object is
// destroyed. A copy of an object is a new object with its own token.
class Object {
  public:
    struct Token {
        Object* target;
    };

    Object() : _token(std::make_shared<Token>(Token{this})) {}
    Object(const Object&) : Object() {}
    // Assigning keeps this object's own token, so even self-assignment has
    // nothing to guard against.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { _token->target = nullptr; }

    const std::shared_ptr<Token>& token() const { return _token; }

  private:
    friend class SceneObject;
    // Empties every handle now, before the object's parts are torn down.
    void ForgetHandles() { _token->target = nullptr; }

    std::shared_ptr<Token> _token;
};

}  // namespace engine
