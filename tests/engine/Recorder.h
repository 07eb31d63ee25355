// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

// A component that writes every lifecycle hook it receives, as
// "<object>.<hook>", into a shared journal, and can run a test's action from
// inside any hook.
class Recorder : public engine::Component {
  public:
    explicit Recorder(std::vector<std::string>* journal) : _journal(journal) {}

    // Fixed steps are left out of the journal unless asked for, since how
    // many fall into a frame depends on the frame length.
    bool noteFixed = false;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onFixedUpdate, onDestroy;

  protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void FixedUpdate() override {
        if (noteFixed) {
            Note("FixedUpdate", onFixedUpdate);
        } else if (onFixedUpdate) {
            onFixedUpdate(*this);
        }
    }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focus) override {
        Note(focus ? "Focus(true)" : "Focus(false)", nullptr);
    }
    void OnApplicationPause(bool paused) override {
        Note(paused ? "Pause(true)" : "Pause(false)", nullptr);
    }
    void OnApplicationQuit() override { Note("Quit", nullptr); }

  private:
    void Note(const char* hook, const std::function<void(Recorder&)>& action) {
        _journal->push_back(sceneObject()->name + "." + hook);
        if (action) {
            action(*this);
        }
    }
    std::vector<std::string>* _journal;
};
