// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShellScreens.h"

#include <map>
#include <memory>

#include "app/BackgroundManager.h"
#include "app/ContentStore.h"
#include "app/Main.h"
#include "app/PanScreenViewManager.h"
#include "content/Layout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "testing/GameHarness.h"

namespace shell_test {

// Two small screens for the shell's tests, each able to open the other, that note every step in
// one shared journal so a test can compare the order of events. Both show a TestView built by
// ViewTemplate and attach their button handlers once it is shown. The counters and the journal are
// static, so they carry over between tests in one process until reset.
int FirstController::created = 0;
int SecondController::created = 0;

std::vector<std::string>& Journal() {
    // Built on first use, and returned by reference so that callers can also empty it.
    static std::vector<std::string> journal;
    return journal;
}

void Note(const std::string& line) {
    Journal().push_back(line);
}

const engine::Template* ViewTemplate(const std::string& name) {
    static std::map<std::string, std::unique_ptr<engine::Template>> made;
    // A new name yields a null slot, which is filled once. Templates stay until the program ends,
    // so the returned pointers remain valid.
    auto& slot = made[name];
    if (!slot) {
        slot = std::make_unique<engine::Template>(name);
        content::Element root(slot->root());
        root.Stretch();
        auto* view = root.Add<TestView>();
        view->tag = name;
        view->go = content::MakePressButton(root.Child("Go").Center(200, 80), "Go",
                                            content::Palette::TomatoButton());
        view->backButton = content::MakePressButton(root.Child("Back").At(20, 20, 100, 60), "<",
                                                    content::Palette::CreamButton());
    }
    return slot.get();
}

void FirstController::Initialize(const Args& /*args*/) {
    ++created;
    Note("first initialize");
    TestView* view =
        ShowView<TestView>(ViewTemplate("First"), {-1, 0}, &services().content.menuBackground);
    OnClick(view->go.get(), [this] {
        Note("first go");
        services().controller.TransitionTo<SecondController>();
    });
    // Only leaves a note; the second screen's back button also changes screen.
    OnClick(view->backButton.get(), [] { Note("first back button"); });
}

void FirstController::Back() {
    // Noted before the base class acts, so this line precedes whatever that call adds to the
    // journal.
    Note("first back");
    ScreenController::Back();
}

void SecondController::Initialize(const Args& /*args*/) {
    ++created;
    Note("second initialize");
    TestView* view =
        ShowView<TestView>(ViewTemplate("Second"), {1, 0}, &services().content.menuBackground);
    OnClick(view->go.get(), [this] {
        Note("second go");
        services().controller.TransitionTo<FirstController>();
    });
    OnClick(view->backButton.get(), [this] {
        Note("second back button");
        services().controller.TransitionTo<FirstController>();
    });
}

}  // namespace shell_test
