// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Raised when code dereferences a Ref whose target is gone: a clear error in
// place of a read of freed memory.
class MissingReferenceError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class RefRemapper;

// Untyped part of a safe handle. While a hierarchy is being copied by
// Instantiate, every handle that is copied registers itself so that it can be
// pointed at the copy of its target afterwards.
class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(const Object* target) : _token(target ? target->token() : nullptr) {}
    RefBase(const RefBase& o);
    RefBase(RefBase&& o) noexcept;
    RefBase& operator=(const RefBase& o);
    RefBase& operator=(RefBase&& o) noexcept;
    ~RefBase();

    Object* object() const { return _token ? _token->target : nullptr; }
    bool operator==(const RefBase& o) const { return object() == o.object(); }

  protected:
    friend class RefRemapper;
    void Register();
    std::shared_ptr<Object::Token> _token;
};

// A safe handle to a scene object or a component. It reads as empty
// (get() == nullptr, false in a test) once its target has been destroyed.
template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) : RefBase(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : RefBase(o) {}

    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref points at scene objects and components");
        return static_cast<T*>(object());
    }
    explicit operator bool() const { return object() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void reset() { *this = Ref(); }

    // The target as a U when it is one; empty otherwise.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

  private:
    T* Checked() const {
        T* p = get();
        if (p == nullptr) {
            throw MissingReferenceError("dereferenced an empty or destroyed reference");
        }
        return p;
    }
};

}  // namespace engine
