// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "app/PanScreenView.h"
#include "app/ScreenController.h"
#include "engine/core/Template.h"
#include "widgets/PressButton.h"

// Two small screens for the shell's tests: each view has a "Go" button
// that opens the other screen and a "Back" button that the back gesture
// presses; everything they do is written to the journal.
namespace shell_test {

std::vector<std::string>& Journal();
void Note(const std::string& line);

class TestView : public PanScreenView {
  public:
    std::string tag;
    engine::Ref<PressButton> go;

    void OnCreate() override { Note(tag + " create"); }
    void OnStart() override { Note(tag + " start"); }
    void OnEnd() override { Note(tag + " end"); }
    void OnRemove() override { Note(tag + " remove"); }
};

// A view template: a full-screen view named `name` with the two buttons.
const engine::Template* ViewTemplate(const std::string& name);

class FirstController : public ScreenController {
  public:
    struct Args {};
    static int created;
    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    void Dispose() override { Note("first dispose"); }
    void Back() override;
};

class SecondController : public ScreenController {
  public:
    struct Args {};
    static int created;
    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    void Dispose() override { Note("second dispose"); }
};

}  // namespace shell_test
