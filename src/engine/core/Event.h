#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Adding or
// removing listeners from inside a listener is safe: a listener removed
// before its turn is not called, one added is called from the next Invoke.
// An event survives being destroyed by one of its own listeners.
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

    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++_state->lastId;
        _state->listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        auto& l = _state->listeners;
        for (auto it = l.begin(); it != l.end(); ++it) {
            if (it->id == id) {
                l.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() { _state->listeners.clear(); }
    size_t listenerCount() const { return _state->listeners.size(); }
    bool hasListeners() const { return !_state->listeners.empty(); }

    void Invoke(Args... args) const {
        std::shared_ptr<State> state = _state;  // keeps the list alive
        const auto snapshot = state->listeners;
        for (const auto& entry : snapshot) {
            if (Contains(*state, entry.id)) {
                (*entry.function)(args...);
            }
        }
    }

  private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> function;
    };
    struct State {
        std::vector<Entry> listeners;
        ListenerId lastId = 0;
    };
    static bool Contains(const State& s, ListenerId id) {
        for (const auto& e : s.listeners) {
            if (e.id == id) {
                return true;
            }
        }
        return false;
    }
    std::shared_ptr<State> _state;
};

}  // namespace engine
