// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;

// An address unique to each type: lets the scene ask "is this component a
// T" with a comparison instead of a dynamic_cast over every component.
using TypeKey = const void*;
template <class T>
struct TypeKeyHolder {
    static constexpr char key = 0;
};
template <class T>
TypeKey KeyOf() {
    return &TypeKeyHolder<std::remove_cv_t<T>>::key;
}

// What the scene knows about one concrete component type (the T of
// AddComponent<T>): its size, which lifecycle hooks it overrides, so that
// frames visit only the components that have something to do, and which of
// the base classes and interfaces asked about so far it derives from. Each
// answer is found once per type with a dynamic_cast and kept; scene objects
// are used from one thread only, so the answers need no lock.
class ComponentType {
  public:
    enum class Hook : uint8_t { Start = 1, Update = 2, FixedUpdate = 4 };

    ComponentType(TypeKey key, size_t size, uint8_t hooks)
        : _key(key), _size(size), _hooks(hooks) {}
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    // sizeof the concrete type.
    size_t size() const { return _size; }
    bool overrides(Hook hook) const { return (_hooks & static_cast<uint8_t>(hook)) != 0; }
    bool hasFrameHooks() const { return _hooks != 0; }

    // Whether `component`, an instance of this type, is also a U.
    template <class U>
    bool Is(const Component* component) const;

  private:
    TypeKey _key;
    size_t _size;
    uint8_t _hooks;
    mutable std::vector<std::pair<TypeKey, bool>> _answers;
};

template <class U>
bool ComponentType::Is(const Component* component) const {
    const TypeKey key = KeyOf<U>();
    if (key == _key) {
        return true;
    }
    for (const auto& [asked, answer] : _answers) {
        if (asked == key) {
            return answer;
        }
    }
    const bool answer = dynamic_cast<const U*>(component) != nullptr;
    _answers.emplace_back(key, answer);
    return answer;
}

}  // namespace engine
