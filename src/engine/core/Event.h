// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Keeps an unowned listener on its event for as long as it lives; destroying
// or resetting it removes the listener. Safe to outlive the event.
class Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<void> state, void (*remove)(void*, int), int id)
        : _state(std::move(state)), _remove(remove), _id(id) {}
    Connection(Connection&& o) noexcept { *this = std::move(o); }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            _state = std::move(o._state);
            _remove = std::exchange(o._remove, nullptr);
            _id = o._id;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (std::shared_ptr<void> state = _state.lock(); state && _remove) {
            _remove(state.get(), _id);
        }
        _state.reset();
        _remove = nullptr;
    }
    bool connected() const { return _remove != nullptr && !_state.expired(); }

  private:
    std::weak_ptr<void> _state;
    void (*_remove)(void*, int) = nullptr;
    int _id = 0;
};

// A list of listeners called in the order they were added.
//
// Every listener has an owner, so that nothing calls into an object that is
// gone: a listener added for a scene object or component is skipped and
// dropped once that owner is destroyed (a popup that listens to a long-lived
// button needs no clean-up), and an unowned listener lives exactly as long
// as the Connection that Connect hands back.
//
// Adding or removing listeners from inside a listener is safe: a listener
// removed before its turn is not called, one added is called from the next
// Invoke. An event survives being destroyed by one of its own listeners.
//
// A copy of an event has no listeners: listeners capture the objects that
// added them, and a copied hierarchy must not call into the original.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    // A listener that lives as long as owner (a scene object or component).
    ListenerId AddListener(const Object* owner, Listener listener) {
        if (owner == nullptr) {
            throw std::invalid_argument("a listener needs an owner; use Connect without one");
        }
        return Add(owner->token(), std::move(listener));
    }
    // A listener that lives as long as the returned connection.
    [[nodiscard]] Connection Connect(Listener listener) {
        const ListenerId id = Add(nullptr, std::move(listener));
        return Connection(std::weak_ptr<void>(std::shared_ptr<void>(_state)), &RemoveFrom, id);
    }

    void RemoveListener(ListenerId id) { _state->Remove(id); }
    void RemoveAllListeners() { _state->listeners.clear(); }
    // Listeners whose owner is gone are not counted.
    size_t listenerCount() const {
        size_t count = 0;
        for (const Entry& entry : _state->listeners) {
            count += entry.Alive() ? 1 : 0;
        }
        return count;
    }
    bool hasListeners() const { return listenerCount() > 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<State> state = _state;  // keeps the list alive
        state->DropDead();
        const auto snapshot = state->listeners;
        for (const Entry& entry : snapshot) {
            // Removed before its turn, or its owner was destroyed by an
            // earlier listener.
            if (state->Contains(entry.id) && entry.Alive()) {
                (*entry.function)(args...);
            }
        }
    }

  private:
    struct Entry {
        ListenerId id = 0;
        std::shared_ptr<Listener> function;
        // Null for a listener held by a connection.
        std::shared_ptr<Object::Token> owner;
        bool Alive() const { return !owner || owner->target != nullptr; }
    };
    struct State {
        std::vector<Entry> listeners;
        ListenerId lastId = 0;

        bool Contains(ListenerId id) const {
            for (const Entry& e : listeners) {
                if (e.id == id) {
                    return true;
                }
            }
            return false;
        }
        void Remove(ListenerId id) {
            for (auto it = listeners.begin(); it != listeners.end(); ++it) {
                if (it->id == id) {
                    listeners.erase(it);
                    return;
                }
            }
        }
        void DropDead() {
            std::erase_if(listeners, [](const Entry& e) { return !e.Alive(); });
        }
    };

    ListenerId Add(std::shared_ptr<Object::Token> owner, Listener listener) {
        const ListenerId id = ++_state->lastId;
        _state->listeners.push_back(
            {id, std::make_shared<Listener>(std::move(listener)), std::move(owner)});
        return id;
    }
    static void RemoveFrom(void* state, int id) { static_cast<State*>(state)->Remove(id); }

    std::shared_ptr<State> _state;
};

}  // namespace engine
