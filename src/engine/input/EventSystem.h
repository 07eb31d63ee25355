// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyEvents.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class Scene;
class SceneObject;

// Turns the pointer input of one scene into element events (see
// PointerEvents.h for the order). Owned by the scene, run once per frame.
class EventSystem {
  public:
    explicit EventSystem(Scene& scene) : _scene(scene), _focus(scene) {}

    void QueueDown(Vector2 p) { _queue.push_back({Kind::Down, p, {}}); }
    void QueueMove(Vector2 p) { _queue.push_back({Kind::Move, p, {}}); }
    void QueueUp(Vector2 p) { _queue.push_back({Kind::Up, p, {}}); }
    void QueueLeave() { _queue.push_back({Kind::Leave, _position, {}}); }
    void QueueCancel() { _queue.push_back({Kind::Cancel, _position, {}}); }
    void QueueScroll(Vector2 delta) { _queue.push_back({Kind::Scroll, delta, {}}); }
    void QueueKey(KeyEventData key) { _queue.push_back({Kind::Key, {}, key}); }

    // Handles every queued event in order.
    void Process();
    bool hasQueued() const { return !_queue.empty(); }

    Vector2 position() const { return _position; }
    bool pressed() const { return _pressed; }
    // The gesture whose handlers run now was cancelled.
    bool cancelled() const { return _data.cancelled; }
    KeyboardFocus& focus() { return _focus; }
    const KeyboardFocus& focus() const { return _focus; }

  private:
    enum class Kind { Down, Move, Up, Leave, Cancel, Scroll, Key };
    struct Queued {
        Kind kind;
        Vector2 position;  // the wheel's movement for Scroll
        KeyEventData key;
    };

    void Down(Vector2 p);
    void Move(Vector2 p);
    void Up(Vector2 p);
    void Cancel();
    void EndGesture();
    void MovePointer(Vector2 p);
    void UpdateHover(SceneObject* hit);
    void Scroll(Vector2 delta);
    void KeyDown(const KeyEventData& key);
    // Return or Space on the focused control: a press and release on its
    // centre, as a click.
    void PressFocused();

    Scene& _scene;
    KeyboardFocus _focus;
    std::vector<Queued> _queue;
    Vector2 _position;
    bool _pressed = false;
    PointerEventData _data;
    std::vector<Ref<SceneObject>> _hovered;  // the element under the pointer and its ancestors
};

}  // namespace engine
